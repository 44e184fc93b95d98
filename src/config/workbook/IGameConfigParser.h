#pragma once

#include "config/workbook/Rows.h"

namespace Quondel::inline Datastructure {

struct GameConfigs;

/// The hooks of a record or manager that has work to do once the workbook is read.
class IGameConfigParser {
public:
    /// Called once, when the whole document is mapped: builds indexes and links rows. Raising fails the load.
    virtual void OnAfterParsing(GameConfigs& /*configs*/) {}
    /// Called whenever a language is loaded: refreshes the translated texts that are kept.
    virtual void OnUpdateTranslations() {}

protected:
    ~IGameConfigParser() = default;
};

template <class Row>
void RunAfterParsing(const Rows<Row>& rows, GameConfigs& configs) {
    for (const auto& row : rows) row->OnAfterParsing(configs);
}

template <class Row>
void RunUpdateTranslations(const Rows<Row>& rows) {
    for (const auto& row : rows) row->OnUpdateTranslations();
}

}  // namespace Quondel::inline Datastructure
