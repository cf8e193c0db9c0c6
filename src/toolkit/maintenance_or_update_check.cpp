/*
 * Fetches a small JSON file over HTTP and compares the version in it with the app's own. Control
 * runs from the first frame to the request, then through its reply to the checks, and a failure on
 * the way is logged and ends the run. What the player sees comes from the two slide callbacks.
 */
#include "toolkit/maintenance_or_update_check.h"

#include "engine/host/device.h"
#include "engine/log.h"

namespace Solitaire::GameUtils::VersionCompare {

Result<AppInfo> AppInfo::CreateFromJson(std::string_view json) {
    return ReadJson<AppInfo>(json);
}

void MaintenanceOrUpdateCheck::OnFirstFrame() {
    if (updateGame) updateGame->onClick.Subscribe(Bind(this, &MaintenanceOrUpdateCheck::RedirectToLandingPage));
    GetText();
}

void MaintenanceOrUpdateCheck::RedirectToLandingPage() {
    if (!landingUrl.empty()) Host().device.OpenUrl(landingUrl);
}

void MaintenanceOrUpdateCheck::GetText() {
    if (!versionUrl.empty()) Host().http.Send({.url = versionUrl}, Bind(this, &MaintenanceOrUpdateCheck::OnDownloaded));
}

// An absent reply, a failing status and a body that does not parse all return before `_appInfo` is
// touched.
void MaintenanceOrUpdateCheck::OnDownloaded(const HttpResult& result) {
    if (!result.reply) return Log::Warning("Version file: {}", result.error.empty() ? "no answer" : result.error);
    const HttpReply& reply = *result.reply;
    if (!reply.IsSuccess()) return Log::Warning("Version file: {} {}", reply.statusCode, reply.message);
    const Result<AppInfo> info = AppInfo::CreateFromJson(reply.body);
    if (!info) return Log::Warning("Version file: {}", info.Error());

    _appInfo = *info;
    Log::Info("appInfo.version: {}", _appInfo.version);
    CheckForUpdateOrMaintenance();
}

void MaintenanceOrUpdateCheck::CheckForUpdateOrMaintenance() {
    Version(_appInfo.version);
    // Only the exact text "yes" counts, so "Yes" or an empty value shows nothing.
    if (_appInfo.maintainance == "yes") maintenanceSlide();
}

void MaintenanceOrUpdateCheck::Version(std::string_view versionNew) {
    const std::string versionOld = Host().device.ApplicationVersion();
    Log::Info("appInfo.version(versionOld): {}", versionOld);
    // This is plain text equality with no ordering: "1.2" and "1.2.0" differ, and so ask for an
    // update.
    if (VersionCompare(versionNew, versionOld)) return Log::Info("appInfo.version: Up-to-date!");
    updateSlide();
    Log::Info("appInfo.version: Update Game!");
}

}  // namespace Solitaire::GameUtils::VersionCompare
