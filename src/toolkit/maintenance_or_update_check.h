#pragma once

#include <string>
#include <string_view>

#include "engine/host/http_client.h"
#include "engine/json.h"
#include "engine/ui/button.h"

namespace Solitaire::GameUtils::VersionCompare {

/// The published version file.
struct AppInfo {
    std::string version;
    /// "yes" while the service is under maintenance.
    std::string maintainance;
    JSON_FIELDS(version, maintainance)

    static Result<AppInfo> CreateFromJson(std::string_view json);
};

/// Fetches the version file once, before its first frame, and has the lobby show what it calls for. A file that cannot
/// be fetched or read is logged and shows nothing.
class MaintenanceOrUpdateCheck : public Component {
public:
    void OnFirstFrame() override;

    void RedirectToLandingPage();
    void GetText();
    void CheckForUpdateOrMaintenance();
    /// Any version but our own asks for an update, an older one too.
    void Version(std::string_view versionNew);
    static bool VersionCompare(std::string_view first, std::string_view second) { return first == second; }

    /// The whole address of the file; when empty, there is no check.
    std::string versionUrl;
    std::string landingUrl;
    /// Each shows its slide. When both are due, maintenance comes last.
    Action maintenanceSlide, updateSlide;
    /// Opens the landing page.
    Ref<Button> updateGame;

private:
    void OnDownloaded(const HttpResult& result);

    AppInfo _appInfo;
};

}  // namespace Solitaire::GameUtils::VersionCompare
