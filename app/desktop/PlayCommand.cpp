/*
 * Runs a scene in a window, either as live play or as a fixed run that ends in a screenshot. The
 * command's callback settles the options, playScene builds the session and loads the scene, and
 * the Player opens the window and repeats events, tick, script and drawing until something ends
 * the loop. The options object is shared by reference all the way down, so it must outlive the
 * player. The result becomes the exit code: 0 for success, 1 for audit faults, 2 for bad input or
 * an output that cannot be written, 3 for no usable window.
 */
#include "app/desktop/PlayCommand.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include "app/ProgramKinds.h"
#include "app/ProgramSession.h"
#include "app/desktop/GlWindow.h"
#include "app/desktop/InputFeed.h"
#include "app/desktop/InterfaceDrawer.h"
#include "app/desktop/Screenshot.h"
#include "app/desktop/SoundOutput.h"
#include "app/desktop/WorldRenderer.h"
#include "app/desktop/WorldScene.h"
#include "engine/audio/AudioService.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/script/ScenarioRunner.h"
#include "engine/script/ScriptedWallClock.h"
#include "engine/services/Platform.h"
#include "engine/store/StoreService.h"
#include "engine/ui/ScreenAudit.h"
#include "engine/ui/ScreenLayout.h"
#include "engine/ui/ScreenListing.h"
#include "game/controls/DefaultInputMap.h"
#include "game/menus/screens/MenuPanels.h"
#include "game/menus/settings/PlayerOptions.h"
#include "game/services/MDownload.h"

namespace app {
namespace {

using SteadyTime = std::chrono::steady_clock;

// The command line parser writes straight into these fields, so the defaults here are what an
// option not given leaves behind.
struct PlayOptions {
    std::string scene = "0";
    std::uint64_t seed = 1;
    std::optional<std::string> store;
    std::string input;
    bool fullScreen = false;
    float drawDistance = 1200.0f;  // at the top quality level
    // Given on the command line, these override the player's saved options
    // (game/menus/settings/PlayerOptions.h); otherwise the saved ones apply, frame by frame.
    std::optional<float> textScale;
    std::optional<float> sensitivity;
    float textScaleArg = 1.0f, sensitivityArg = 1.0f;  // as parsed
    bool invertLook = false;
    std::vector<std::string> screenshot;  // SECONDS PATH
    double bench = 0.0;
    bool auditScreens = false;
    std::string screenList;  // with --screenshot: the layout's list of the shot's frame, as JSON
};

// Frame time split, summed over the measured frames.
struct FrameSplit {
    // Seconds, not milliseconds: update covers the tick, the script, the sound and the pointer
    // check, submit the whole of drawFrame, and finish the wait for the GPU, which is measured
    // only in a bench.
    double update = 0.0, submit = 0.0, finish = 0.0;
    long long frames = 0;
};

double since(SteadyTime::time_point t) { return std::chrono::duration<double>(SteadyTime::now() - t).count(); }

// Holds what lasts from frame to frame. The engine, the script runner and the options are
// references and must outlive it.
class Player {
public:
    Player(eng::Engine& engine, eng::ScenarioRunner& runner, const PlayOptions& options, SoundOutput* sound)
        : engine_(engine), runner_(runner), options_(options), sound_(sound) {}

    int run();

private:
    bool openWindow();
    void applyOptions(InputFeed& feed);
    void drawFrame();
    void drawFocusRing(int h);
    float drawDistance();
    bool pollEvents(InputFeed& feed);
    int screenshot(InputFeed& feed);
    int play(InputFeed& feed);

    eng::Engine& engine_;
    eng::ScenarioRunner& runner_;
    const PlayOptions& options_;
    SoundOutput* sound_;         // owned by the audio service; nullptr when taking a screenshot
    // Points at a local of run(), so it is set only while that feed exists.
    InputFeed* feed_ = nullptr;  // for the gamepad's menu focus ring
    WorldMemory memory_;         // the world's motion, particles and trails from frame to frame
    GlWindow window_;
    // Created in run() once the window is open, since the renderer needs a current GL context.
    std::unique_ptr<WorldRenderer> world_;
    std::unique_ptr<InterfaceDrawer> ui_;
    FrameSplit split_;
};

// The saved options as the settings screen left them, unless the command line says otherwise.
void Player::applyOptions(InputFeed& feed) {
    const PlayerOptions::Values saved = PlayerOptions::read();
    feed.sensitivity = options_.sensitivity.value_or(saved.sensitivity);
    // The flag can only switch inversion on; without it the saved option decides. The other two
    // options are replaced outright when given.
    feed.invertLook = options_.invertLook || saved.invertLook;
    engine_.service<eng::ScreenLayout>().setTextScale(options_.textScale.value_or(saved.textScale));
}

bool Player::pollEvents(InputFeed& feed) {
    // Options come before the events, so mouse motion in this batch is already scaled by the
    // current sensitivity.
    applyOptions(feed);
    SDL_Event event;
    bool running = true;
    while (SDL_PollEvent(&event)) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // The feed is called first in this expression on purpose: with the operands swapped, a
        // close event would keep the rest of the queue from reaching it.
        running = feed.handle(event) && running;
    }
    // The layout gets its size before the tick that uses it. A window with no area counts as one
    // pixel each way, which keeps later divisions by the size valid.
    engine_.service<eng::Screen>().setSize(std::max(window_.width(), 1), std::max(window_.height(), 1));
    return running;
}

// The quality level sets the draw distance: the top level sees --draw-distance, the lowest
// 40% of it (the far ground is most of a software renderer's work).
float Player::drawDistance() {
    const auto& platform = engine_.service<eng::Platform>();
    // The floor of 1 avoids dividing by zero when there is a single level. With six levels and a
    // distance of 1200, level 0 sees 480, level 2 sees 768 and level 5 the full 1200.
    const int top = std::max(platform.qualityLevelCount() - 1, 1);
    return options_.drawDistance *
           (0.4f + 0.6f * static_cast<float>(platform.qualityLevel()) / static_cast<float>(top));
}

// Draws the world first and the interface over it, without swapping, so the caller can still read
// the pixels or wait for the GPU.
void Player::drawFrame() {
    const auto start = SteadyTime::now();
    const int w = window_.width(), h = window_.height();
    WorldFrame frame =
        collectWorld(engine_, static_cast<float>(w) / static_cast<float>(std::max(h, 1)), drawDistance(), &memory_);
    // The glass must be known before the world is drawn, because the mask is applied ahead of the
    // shading.
    frame.glass = ui_->scopeGlass(w, h);
    // The interface leaves out its black surround only if the world pass has both a glass and a
    // camera; in any other case it paints the surround itself.
    ui_->worldMasksScope = frame.glass.has_value() && frame.view.hasCamera;
    world_->draw(frame, w, h);
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The interface goes into the background list and the focus ring into the foreground list, so
    // the ring ends up on top whatever the interface draws.
    ui_->draw(*ImGui::GetBackgroundDrawList(), w, h);
    drawFocusRing(h);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    split_.submit += since(start);
}

// The gamepad's menu focus: a gold ring round the focused button (screen origin bottom-left).
void Player::drawFocusRing(int h) {
    const std::optional<eng::ScreenRect> rect = feed_ ? feed_->focusRect() : std::nullopt;
    if (!rect) return;
    const auto height = static_cast<float>(h);
    // The ring is 3 pixels outside the button on every side. With a height of 720, a button from y
    // 100 to 140 gets a ring from 577 to 623.
    ImGui::GetForegroundDrawList()->AddRect(ImVec2(rect->min.x - 3.0f, height - rect->max.y - 3.0f),
                                            ImVec2(rect->max.x + 3.0f, height - rect->min.y + 3.0f),
                                            IM_COL32(255, 205, 60, 255), 0.0f, 0, 4.0f);
}

// Steps the game without drawing until the asked moment, then draws and saves a single frame. Zero
// seconds draws the scene before any tick.
int Player::screenshot(InputFeed& feed) {
    const double seconds = std::stod(options_.screenshot[0]);
    // The session's clock gives each tick 1/60 s here, so 2.5 seconds are 150 ticks, however long
    // they really take.
    const auto frames = static_cast<long long>(std::llround(seconds * 60.0));
    for (long long i = 0; i < frames; ++i) {
        // The result is ignored: a closed window does not cut the run short, and the picture stays
        // the one of the asked moment.
        pollEvents(feed);
        engine_.tick();
        runner_.afterFrame();
        feed.afterFrame();  // the pause key, as in play
        // the world followed frame by frame as in play (bodies falling, particles flying), undrawn
        collectWorld(engine_, 16.0f / 9.0f, drawDistance(), &memory_);
    }
    drawFrame();
    // All drawing has to be complete before the pixels are read back.
    glFinish();
    std::string error;
    if (!writeScreenshot(options_.screenshot[1], window_.width(), window_.height(), error)) {
        std::cerr << "sniper play: " << error << '\n';
        return 2;
    }
    if (!options_.screenList.empty()) {
        std::ofstream list(options_.screenList);
        list << eng::screenListing(engine_.service<eng::ScreenLayout>().current()).dump(1) << '\n';
        // A file that did not open leaves the stream failed, so this test after the write catches
        // it.
        if (!list) {
            std::cerr << "sniper play: cannot write the screen list to " << options_.screenList << '\n';
            return 2;
        }
    }
    return 0;
}

// The live loop. A bench runs the same loop with vertical sync off and ends by itself after the
// given time.
int Player::play(InputFeed& feed) {
    const bool bench = options_.bench > 0.0;
    window_.setVsync(!bench);
    const auto started = SteadyTime::now();
    // The game's quit request ends the loop after the frame that asked.
    while (pollEvents(feed) && !engine_.service<eng::Platform>().quitRequested()) {
        const auto t0 = SteadyTime::now();
        engine_.tick();
        runner_.afterFrame();
        // Sound follows the tick, so it works from the state this frame has just reached.
        if (sound_) sound_->update();
        feed.afterFrame();
        split_.update += since(t0);
        drawFrame();
        if (bench) {
            const auto t1 = SteadyTime::now();
            // GL calls return before the GPU has done the work. Waiting here separates that time
            // from submission; ordinary play skips it because it would stall each frame.
            glFinish();
            split_.finish += since(t1);
            ++split_.frames;
            if (since(started) >= options_.bench) break;
        }
        window_.swap();
    }
    if (bench) {
        // The floor of 1 keeps the averages valid when the window closes before the first frame.
        // 600 frames with 3 seconds of update give 5 ms each. Event polling and the buffer swap
        // are in the total but in none of the three parts, so the parts need not add up to the
        // frame time.
        const double total = since(started), n = static_cast<double>(std::max(split_.frames, 1LL));
        std::cout << "bench: " << window_.rendererName() << ", " << window_.width() << "x" << window_.height() << ", "
                  << split_.frames << " frames in " << total << " s: " << static_cast<double>(split_.frames) / total
                  << " fps; per frame update " << 1000.0 * split_.update / n << " ms, draw submission "
                  << 1000.0 * split_.submit / n << " ms, GPU finish " << 1000.0 * split_.finish / n << " ms; "
                  << world_->lastInstances() << " instances drawn in the last frame\n";
    }
    return 0;
}

// Sets up window, ImGui, renderers and input in the order they depend on each other, runs one of
// the two modes, and takes everything down in reverse.
int Player::run() {
    const bool shot = !options_.screenshot.empty();
    if (!window_.open("Sniper Hunt", 1280, 720, shot)) {
        std::cerr << "sniper play: " << window_.error() << '\n';
        return 3;
    }
    // Without a display SDL falls back to a driver that shows nothing; unless that driver was
    // asked for (SDL_VIDEODRIVER), the game would run unseen: that is no display.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // SDL returns null when no video driver is running, and a string cannot be built from null.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && (!asked || *asked == '\0')) {
        std::cerr << "sniper play: no display (SDL fell back to its " << driver
                  << " video driver; SDL_VIDEODRIVER=" << driver << " asks for it)\n";
        return 3;
    }
    // A screenshot ignores full screen, so the picture keeps the size the window was opened with.
    if (options_.fullScreen && !shot) window_.toggleFullScreen();
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui neither reads nor writes its window settings file.
    io.IniFilename = nullptr;
    // The screen layout's TrueType faces, so the window draws what the layout measured.
    if (const std::string problem = InterfaceDrawer::loadFonts(); !problem.empty())
        engine_.log().write("sniper play: " + problem + ": the built-in font stands in");
    // The backends need the ImGui context and the GL context, and the fonts must be in the atlas
    // by now, since the GL backend uploads it as a texture.
    ImGui_ImplSDL2_InitForOpenGL(window_.sdl(), window_.context());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    int code = 0;
    {
        // The inner block ends the feed's life before the ImGui backends and context go.
        world_ = std::make_unique<WorldRenderer>();
        ui_ = std::make_unique<InterfaceDrawer>(engine_);
        InputFeed feed(engine_, window_);
        feed_ = &feed;
        code = shot ? screenshot(feed) : play(feed);
        // The renderer is released while the GL context is still there to free its objects.
        world_.reset();
        feed_ = nullptr;
    }
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    return code;
}

// Builds the session around one scene, plays it and returns the exit code. The two modes differ in
// their clocks and in sound, which a screenshot does without.
int playScene(const PlayOptions& options) {
    const bool shot = !options.screenshot.empty();
    std::unique_ptr<eng::FrameClock> frames;
    // A fixed step makes the asked moment depend on the number of ticks alone; play follows real
    // time.
    if (shot)
        frames = std::make_unique<eng::FixedFrameClock>(1.0 / 60.0);
    else
        frames = std::make_unique<eng::SteadyFrameClock>();
    ProgramSession session({
        .program = "sniper play",
        .seed = options.seed,
        .frames = std::move(frames),
        .store = options.store,
        .script = options.input,
        .runnerName = {},
        // A screenshot is of a known moment; play runs on the real wall clock.
        .wallClock = shot ? std::optional<std::time_t>(eng::ScriptedWallClock::kDefaultStart) : std::nullopt,
        .dump = [](eng::Engine&, const nlohmann::ordered_json& state) { std::cout << state.dump() << '\n'; },
    });
    // The scene is checked before anything starts, so a bad one ends here without opening a
    // window.
    if (!session.check(options.scene)) return 2;
    eng::Engine& engine = session.engine();
    // The echo is on before the session starts, so messages from loading the scene reach the
    // console too.
    engine.log().echoTo(&std::cout);
    session.start();
    eng::ScenarioRunner& runner = session.runner();
    engine.scenes().load(session.scene());
    SoundOutput* sound = nullptr;
    if (!shot) {
        auto& audio = engine.service<eng::AudioService>();
        auto output = std::make_unique<SoundOutput>(audio);
        // The plain pointer is taken before ownership moves to the audio service; the player uses
        // it to update the output each frame.
        sound = output.get();
        audio.setOutput(std::move(output));
    }
    const eng::ScreenAudit* audit =
        options.auditScreens
            ? &eng::installScreenAudit(engine, [&](const std::string& line) { engine.log().write(line); })
            : nullptr;
    Player player(engine, runner, options, sound);
    int code = player.run();
    // Faults raise a clean result to 1 but leave a 2 or 3 as it is, so a failed run is not hidden
    // behind the audit.
    if (audit && audit->faultCount() > 0) code = std::max(code, 1);
    engine.log().echoTo(nullptr);
    return code;
}

}  // namespace

// Registers the command and its options; nothing runs until the parser calls the callback. The
// exit code is held by reference and must still exist then.
void addPlayCommand(CLI::App& cli, int& exitCode) {
    // The parser keeps references to these fields after this function has returned. The callback
    // holds a copy of the shared pointer, which keeps them alive until it runs.
    auto options = std::make_shared<PlayOptions>();
    auto* cmd = cli.add_subcommand("play", "Play a scene in a window (SDL2, OpenGL 3.3)");
    cmd->add_option("scene", options->scene, "Scene name, build index or scene file (.json); default 0");
    cmd->add_option("--seed", options->seed, "Seed of the random source");
    cmd->add_option("--store", options->store, "Save store file");
    cmd->add_option("--input", options->input, "Scenario script played along (as for sniper run)");
    cmd->add_flag("--fullscreen", options->fullScreen, "Start in full screen (F11 toggles)");
    cmd->add_option("--draw-distance", options->drawDistance, "Draw distance in metres (the quality level)")
        ->check(CLI::Range(20.0f, 5000.0f));
    auto* textScale =
        cmd->add_option("--text-scale", options->textScaleArg, "Text size factor (overrides the saved one)")
            ->check(CLI::Range(0.5f, 3.0f));
    auto* sensitivity =
        cmd->add_option("--sensitivity", options->sensitivityArg, "Mouse sensitivity factor (overrides the saved one)")
            ->check(CLI::Range(0.05f, 20.0f));
    cmd->add_flag("--invert-look", options->invertLook, "Mouse up looks down (whatever the saved option)");
    cmd->add_flag("--audit-screens", options->auditScreens,
                  "Report each presentation fault of the screen layout once; exit 1 when any");
    cmd->add_option("--screen-list", options->screenList,
                    "With --screenshot: also write the screen layout's list of that frame as JSON");
    // This flag and the version address go straight into static members, so they are set before
    // the scene loads.
    cmd->add_flag("--developer", DeveloperOnly::shown, "Show the developer buttons (ads, test scene) in the menus");
    cmd->add_option("--version-url", MDownload::addressGiven,
                    "Address of the remote version document (the content's own when not given)");
    cmd->add_option("--screenshot", options->screenshot,
                    "SECONDS PATH: run that long, write the last frame as PNG, exit")
        ->expected(2);
    cmd->add_option("--bench", options->bench, "Play this many seconds unthrottled and report fps and the frame split")
        ->check(CLI::Range(0.1, 3600.0));
    cmd->callback([options, textScale, sensitivity, &exitCode] {
        // The count tells an option given with its default value from one not given: --text-scale
        // 1 overrides a saved 1.5, while leaving it out keeps the saved one.
        if (textScale->count() > 0) options->textScale = options->textScaleArg;
        if (sensitivity->count() > 0) options->sensitivity = options->sensitivityArg;
        if (!options->screenshot.empty()) {
            char* end = nullptr;
            const double s = std::strtod(options->screenshot[0].c_str(), &end);
            // The number must use up its whole text, so "3s" is refused, as are infinity, NaN,
            // negative values and anything above an hour. The check comes before the session is
            // built.
            if (*end != '\0' || !std::isfinite(s) || s < 0.0 || s > 3600.0) {
                std::cerr << "sniper play: --screenshot wants SECONDS (0..3600) then PATH\n";
                exitCode = 2;
                return;
            }
        }
        exitCode = playScene(*options);
    });
}

}  // namespace app
