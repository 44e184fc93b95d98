#pragma once

namespace Quondel::ExtraLibrary::PushNotification {

/// From now on the arrival of a token or a message is logged. Neither is kept.
void InitStartup();

}  // namespace Quondel::ExtraLibrary::PushNotification
