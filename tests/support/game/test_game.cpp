/*
 * Runs the whole game through a `Drive::Driver` and turns what the driver cannot do into test
 * failures. `Start` creates the driver and `Kill` destroys it, while the data folder and the
 * service stay, which is how a restarted game finds its earlier data. The waits come down to
 * `RunUntil`, which alternates a frame of game time with a look at the condition.
 */
#include "support/game/test_game.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/config.h"
#include "app/game.h"
#include "engine/ui/input_field.h"
#include "platform/files.h"

namespace Solitaire::Testing {
namespace {

constexpr double kFrame = 1.0 / Drive::Driver::kFrameRate;
constexpr float kTapLimit = 5;
/// Enough for a call that the service has just let go to come back, and little to lose on one that it still holds.
constexpr std::chrono::milliseconds kGlance(100);

// Records a failure without ending the test, so the steps after it still run.
void Expect(const Drive::Outcome& outcome) {
    if (!outcome) ADD_FAILURE() << outcome.Error();
}

template <class T>
T Required(Result<T> result) {
    // Throws instead of recording a failure, since there is no value to go on with.
    if (!result) throw std::runtime_error(result.Error());
    return std::move(*result);
}

bool AnyContains(const std::vector<std::string>& texts, std::string_view piece) {
    return std::ranges::any_of(texts, [piece](const std::string& text) { return text.find(piece) != text.npos; });
}

}  // namespace

TestGame::TestGame(GameOptions options)
    : options(std::move(options)), _ownService(std::make_unique<TestService>()), _service(*_ownService) {
    // The parameter of the same name has been moved from by now, so the member is read.
    if (this->options.start) Start();
}

TestGame::TestGame(TestService& service, GameOptions options) : options(std::move(options)), _service(service) {
    if (this->options.start) Start();
}

// Members go in reverse order of declaration: the driver first, while the folder and the service
// that it uses still exist.
TestGame::~TestGame() = default;

void TestGame::Start() {
    // Lets go of the settings store used between runs before the game opens its own.
    _settingsAtRest.reset();
    const auto config = Required(App::Override(Required(App::LoadConfig(_service.ClientConfigPath())), options.config));
    _driver = Required(
        Drive::Driver::Start({config, DataFolder(), options.seed, options.devHub}, {540, 960}, options.patience));
}

void TestGame::Stop() {
    // `Driver()` throws when no game is running, so `Stop` needs a started one; `Kill` does not.
    Driver().Close();
    Kill();
}

void TestGame::Kill() {
    _driver.reset();
}

void TestGame::Restart() {
    Stop();
    Start();
}

void TestGame::Tap(std::string_view control) {
    std::optional<Vec2> before;
    const auto rests = [&] {
        const auto point = Drive::FindControl(control);
        const auto now = point ? std::optional(*point) : std::nullopt;
        // Holds once two looks in a row find the control at the same point. The final `now` keeps
        // two misses, which are equal as well, from counting as rest.
        return std::exchange(before, now) == now && now;
    };
    // The result is ignored: when the time runs out the tap is tried all the same, and the driver
    // gives the reason for the failure.
    RunUntil(rests, kTapLimit);
    if (const auto tapped = Driver().Tap(control); !tapped) ADD_FAILURE() << tapped.Error() << DescribeScreen();
}

void TestGame::Tap(Vec2 point) {
    Expect(Driver().Tap(point));
}

void TestGame::Drag(Vec2 from, Vec2 to) {
    Expect(Driver().Drag(from, to));
}

void TestGame::Wheel(Vec2 point, float notches) {
    Expect(Driver().Wheel(point, notches));
}

void TestGame::Type(std::string_view text) {
    Expect(Driver().Type(text));
}

void TestGame::Fill(std::string_view field, std::string_view text) {
    Tap(field);
    const auto* holder = dynamic_cast<InputField*>(Engine::Current().GetInput().KeyboardHolder());
    // Leaves only this function, so the caller carries on after the failure.
    ASSERT_TRUE(holder) << field << " did not take the keyboard";
    Press(Key::End);
    // Counted from the length before the first Backspace, as the text shrinks meanwhile.
    for (auto left = holder->GetText().size(); left > 0; --left) Engine::Current().GetInput().KeyDown(Key::Backspace);
    Type(text);
}

void TestGame::Press(Key key) {
    Expect(Driver().Press(key));
}

void TestGame::Wait(float seconds) {
    Driver().AwaitOverdueCalls(kGlance);
    Driver().Wait(seconds);
}

bool TestGame::RunUntil(const std::function<bool()>& condition, float limit) {
    // A condition that already holds costs no game time.
    if (condition()) return true;
    Driver().AwaitOverdueCalls(kGlance);
    for (double time = 0; time < limit; time += kFrame) {
        Driver().Wait(kFrame);
        if (condition()) return true;
    }
    return false;
}

bool TestGame::WaitUntil(const std::function<bool()>& condition, std::string_view what, float limit) {
    if (RunUntil(condition, limit)) return true;
    ADD_FAILURE() << "Waited " << limit << " s in vain for " << what << DescribeScreen();
    return false;
}

bool TestGame::WaitForScene(int index, float limit) {
    return WaitUntil([&] { return Scene() == index; }, fmt::format("scene {}", index), limit);
}

bool TestGame::WaitForSlide(std::string_view description, float limit) {
    return WaitUntil([&] { return Slide() == description; }, fmt::format("the slide \"{}\"", description), limit);
}

bool TestGame::WaitForText(std::string_view piece, float limit) {
    return WaitUntil([&] { return AnyContains(Texts(), piece); }, fmt::format("the text \"{}\"", piece), limit);
}

bool TestGame::WaitForControl(std::string_view name, float limit) {
    return WaitUntil([&] { return bool(Drive::FindControl(name)); }, fmt::format("the control \"{}\"", name), limit);
}

int TestGame::Scene() {
    return Engine::Current().Scenes().ActiveIndex();
}

std::string TestGame::Slide() {
    return Drive::CurrentSlide().value_or("");
}

std::vector<std::string> TestGame::Texts() {
    return Drive::VisibleTexts();
}

::testing::AssertionResult TestGame::Shows(std::string_view piece) {
    return ::testing::AssertionResult(AnyContains(Texts(), piece)) << DescribeScreen();
}

::testing::AssertionResult TestGame::CanTap(std::string_view control) {
    const auto point = Drive::FindControl(control);
    // A control that is still settling counts as well, because `Tap` waits for it to rest.
    return ::testing::AssertionResult(point || Drive::IsSettling(control)) << point.Error();
}

void TestGame::Shot(const std::filesystem::path& file) {
    Expect(Driver().Shot(file));
}

Drive::Driver& TestGame::Driver() {
    if (!_driver) throw std::logic_error("The game is not running");
    // Set on every access, which is what makes a changed `options.patience` apply at once.
    _driver->SetPatience(options.patience);
    return *_driver;
}

SettingsStore& TestGame::Settings() {
    if (_driver) return Host().settings;
    // Opened on first use and then kept, so that repeated calls between runs share one store.
    if (!_settingsAtRest) {
        _settingsAtRest = std::make_unique<Platform::SqliteSettings>(DataFolder() / App::DataFolder::kSettings);
    }
    return *_settingsAtRest;
}

std::string TestGame::Log() const {
    // A log that cannot be read, as before the first run, counts as empty.
    return Platform::ReadFile(DataFolder() / App::DataFolder::kLog).value_or("");
}

std::string TestGame::DescribeScreen() {
    std::vector<std::string> controls;
    for (const auto& control : Drive::ReachableControls()) controls.push_back(control.name);
    return fmt::format("\n  scene {}, slide \"{}\"\n  texts: {}\n  controls: {}", Scene(), Slide(),
                       fmt::join(Texts(), " | "), fmt::join(controls, " "));
}

}  // namespace Solitaire::Testing
