#pragma once

#include <string>

#include "base/Math.h"
#include "base/OrderedMap.h"

namespace Quondel::PX::Analytics {

/// The named numbers of one event. An update adds to an entry, and one of 0 does not even create it.
struct AnalyticsParameter {
    OrderedMap<std::string, int> IntParam;
    OrderedMap<std::string, double> DoubleParam;

    int AnalyticsCount() const { return static_cast<int>(IntParam.size() + DoubleParam.size()); }

    void OnReplace(const std::string& name, int value) { IntParam[name] = value; }
    void OnUpdate(const std::string& name, int value) {
        if (value != 0) OnReplace(name, SaturatingAdd(IntParam.Get(name), value));
    }
    void OnReplaceFromDouble(const std::string& name, double value) { DoubleParam[name] = value; }
    void OnUpdateFromDouble(const std::string& name, double value) {
        if (value != 0) DoubleParam[name] += value;
    }
};

}  // namespace Quondel::PX::Analytics
