// `sniper`: the game's command-line program.
#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/CheckContentCommand.h"
#include "app/KindsCommand.h"
#include "app/RunCommand.h"
#include "app/SaveCommand.h"
#include "app/autopilot/HeadlessPlay.h"
#ifdef SNIPER_HAS_DESKTOP
#include "app/desktop/PlayCommand.h"
#endif

namespace {

int run(int argc, char** argv) {
#ifdef SNIPER_HAS_DESKTOP
    constexpr bool kDesktop = true;
#else
    constexpr bool kDesktop = false;
#endif
    // `sniper play --headless` (and `sniper play` with no desktop front end) is the autopilot.
    if (app::isHeadlessPlay(argc, argv, kDesktop)) return app::runHeadlessPlay(argc, argv);
    CLI::App cli{"sniper: a first-person sniper hunting game"};
    cli.require_subcommand(1);
    int exitCode = 0;
    app::addRunCommand(cli, exitCode);
    app::addKindsCommand(cli, exitCode);
    app::addSaveCommand(cli, exitCode);
    app::addCheckContentCommand(cli, exitCode);
#ifdef SNIPER_HAS_DESKTOP
    app::addPlayCommand(cli, exitCode);
#endif
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        cli.exit(e);
        return 2;
    }
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
    // Every command reports its own errors; anything that still escapes is a fault of ours, said
    // plainly rather than left to end the process without a word.
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "sniper: unexpected error: " << e.what() << "\n";
    } catch (...) {
        std::cerr << "sniper: unexpected error\n";
    }
    return 1;
}
