/*
 * Subscribes two handlers to the push client, which log that a token or a message has come.
 */
#include "services/analytics/PushNotification.h"

#include "base/Log.h"
#include "services/ServiceClients.h"
#include "services/analytics/IPushClient.h"

namespace Quondel::ExtraLibrary::PushNotification {
namespace {

void OnTokenReceived(std::string_view pushToken) {
    Log::Info("Received OnTokenReceived");
    // The token itself stays out of the log, since IPushClient declares it a secret.
    if (!pushToken.empty()) Log::Info("A registration token was received");
}

void OnMessageReceived() {
    Log::Info("OnMessageReceived");
}

}  // namespace

void InitStartup() {
    ServiceClients::Current().Push->Subscribe(OnTokenReceived, OnMessageReceived);
}

}  // namespace Quondel::ExtraLibrary::PushNotification
