#pragma once

#include <string>
#include <vector>

#include "app/IngameCommandVal.h"
#include "base/Ref.h"

namespace Quondel {

/// Something that commands are offered to. It answers true for one that it takes.
class IIngameCommandReceiver {
public:
    virtual ~IIngameCommandReceiver() = default;

    virtual bool OnFireCommand(const std::string& command, const std::string& parameter) = 0;
    virtual bool OnFireCommand(IngameCommandVal command, const std::string& parameter) = 0;
};

/// Offers each command to its receivers, the earliest first, until one takes it.
class InGameCommandManager : public Tracked {
public:
    /// False when it is there already. A receiver that is destroyed drops out by itself.
    bool OnAddCommandReceiver(IIngameCommandReceiver& receiver);
    bool OnRemoveCommandReceiver(IIngameCommandReceiver& receiver);

    void OnFireCommand(const std::string& command, const std::string& parameter = {}) const;
    void OnFireCommand(IngameCommandVal command, const std::string& parameter = {}) const;

private:
    std::vector<Ref<IIngameCommandReceiver>> receivers_;
};

}  // namespace Quondel
