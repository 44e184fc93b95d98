#pragma once

#include <string>
#include <vector>

#include "framework/localization/LocalizedBehaviour.h"

namespace Quondel::PX {

/// Gives the Text on its node the language's font. A Text that names no font has that anyway.
class LocalizedFont : public LocalizedBehaviour {
public:
    void OnChangeLanguage() override;
};

/// A fixed label: shows the text of a key in the Text on its node. With an empty key it leaves the text alone.
class LocalizedText : public LocalizedFont {
public:
    static void Describe(Fields<LocalizedText>& fields);

    std::string Key;

    void OnChangeLanguage() override;

protected:
    virtual std::string Translated() const;
};

/// A label whose text has a "{0}" to fill.
class LocalizedTextEx : public LocalizedText {
public:
    static void Describe(Fields<LocalizedTextEx>& fields);

    std::string InputParam;

private:
    std::string Translated() const override;
};

/// A label that picks one of its keys each time it is shown.
class LocalizedTextRandom : public LocalizedText {
public:
    static void Describe(Fields<LocalizedTextRandom>& fields);

    std::vector<std::string> Keys;

    void OnChangeLanguage() override;

private:
    void WhenEnabled() override { OnChangeLanguage(); }
};

}  // namespace Quondel::PX
