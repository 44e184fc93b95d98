#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/Math.h"
#include "framework/containers/InHierarchyPrefabFactory.h"
#include "framework/debug/LogHistory.h"
#include "tools/devconsole/DevView.h"

namespace Quondel {

class Button;
class Image;
class ScrollView;
class Sprite;
class Text;

/// One entry of the log: its type's icon, its message and the first line of its trace, which a tap opens in full.
class DevLogHistoryPieceUI final : public Component {
public:
    static void Describe(Fields<DevLogHistoryPieceUI>& fields);

    /// The trace's first line; nothing for a trace without a line break, or one that starts with one.
    static std::string FindShortStackTrace(std::string_view stackTrace);

    bool IsActive = false;
    Action OnFireSelectedAction;

    std::shared_ptr<Sprite> FindLogTypeImg(const std::optional<PX::LogHistory::Entry>& entry) const;
    const std::optional<PX::LogHistory::Entry>& LogEntry() const { return logEntry_; }

    /// Shows an entry collapsed. The action runs after each tap.
    void OnUpdateView(const PX::LogHistory::Entry& entry, Action action);
    void OnClickArea();

    void WhenCreated() override;
    void WhenDisabled() override;

private:
    Ref<Image> iconImage_;
    Ref<Text> titleText_;
    Ref<Text> messageText_;
    Ref<Button> buttonArea_;
    std::shared_ptr<Sprite> errorSprite_;
    std::shared_ptr<Sprite> warning01Sprite_;
    std::shared_ptr<Sprite> warning02Sprite_;
    std::optional<PX::LogHistory::Entry> logEntry_;
    Vec2 orgSizeDelta_;
};

/// The console's page of the application's log, whole or of one type, newest last.
class DevViewLogHistory final : public DevView {
public:
    static void Describe(Fields<DevViewLogHistory>& fields);

    void TryInit() override;
    /// Lists every entry, on showing and on hiding alike.
    void SetActive(bool active) override;
    /// Measures the list again, as a row that opens or closes changes its height.
    void OnUpdateView() override;

    void OnUpdateAllTypeLogView() { Rebuild(std::nullopt); }
    void OnUpdateLogView(PX::LogType type) { Rebuild(type); }
    void OnClearLog();
    void OnAllClearLogBoxUI() { boxUIs_.DoCleanup(); }

private:
    void Rebuild(std::optional<PX::LogType> type);
    void OnShowErrors() { OnUpdateLogView(PX::LogType::Error); }
    void OnShowWarnings() { OnUpdateLogView(PX::LogType::Warning); }
    void OnShowExceptions() { OnUpdateLogView(PX::LogType::Exception); }
    void OnShowLogs() { OnUpdateLogView(PX::LogType::Log); }

    Ref<DevLogHistoryPieceUI> piecePrefab_;
    Ref<ScrollView> scrollRect_;
    InHierarchyPrefabFactory<DevLogHistoryPieceUI> boxUIs_;
};

}  // namespace Quondel
