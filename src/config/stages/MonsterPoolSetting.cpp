/*
 * Binds a pool entry to the keys "num" and "scale" and prints it as the two values, comma between,
 * no space.
 */
#include "config/stages/MonsterPoolSetting.h"

#include "base/Format.h"

namespace Quondel::inline Datastructure {

std::string MonsterPoolSetting::ToString() const {
    return Format("{0},{1}", Num, Scale);
}

void MonsterPoolSetting::Describe(Fields<MonsterPoolSetting>& fields) {
    fields.Add("num", &MonsterPoolSetting::Num);
    fields.Add("scale", &MonsterPoolSetting::Scale);
}

}  // namespace Quondel::inline Datastructure
