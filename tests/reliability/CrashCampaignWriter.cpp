// The writer of the kill -9 campaign: a game on the save that saves a new state every frame
// until it is killed.
//   crash_campaign_writer FILE
// It opens the save as the game does (StoreService: the game's lock, frame-end commits), takes
// up from the round the file holds, and each frame writes progressAt(next round). Once a
// frame's commit has landed (nothing left to write, no write error) it reports the round to
// the parent, as 4 raw bytes on standard output, before it starts the next frame.
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "RealisticSave.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/StoreService.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: crash_campaign_writer FILE\n");
        return 2;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a campaign that died
    eng::Engine engine;
    engine.log().echoTo(&std::cerr);  // whatever the store reports reaches the campaign's output
    eng::KeyValueStore& store = engine.service<eng::StoreService>().open(argv[1]);
    if (store.readOnly()) return 3;
    for (int round = store.getInt("round") + 1;; ++round) {
        testing_support::apply(store, testing_support::progressAt(round));
        engine.tick(1.0 / 60.0);
        if (store.dirty() || !store.lastWriteError().empty()) return 4;  // the campaign's disk never fails
        if (::write(STDOUT_FILENO, &round, sizeof round) != static_cast<ssize_t>(sizeof round)) return 5;
    }
}
