// Helper for the crash-safety test: saves in a loop until killed.
//   store_kill_writer FILE
// Each round sets "counter" to the round number and "last" to a matching text, flushes, and
// after a successful flush prints the round number on its own line. Some padding entries make
// every write long enough for a kill to land inside it as well as between writes.
#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_kill_writer FILE\n");
        return 2;
    }
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);  // never outlive a test that died
    eng::Log log;
    log.echoTo(nullptr);
    eng::KeyValueStore store(argv[1], &log);
    for (int pad = 0; pad < 300; ++pad) store.setString("pad" + std::to_string(pad), std::string(200, 'x'));
    for (int round = 1; round <= 1000000; ++round) {
        store.setInt("counter", round);
        store.setString("last", "round " + std::to_string(round));
        if (!store.flush()) continue;
        std::printf("%d\n", round);
        std::fflush(stdout);
    }
    return 0;
}
