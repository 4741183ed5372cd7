#include "app/DemoScene.h"

#include <climits>
#include <cmath>
#include <string>

#include "app/ContentPath.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneContent.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"

namespace app {
namespace {

// A beacon that blinks once a second of game time and reports each blink.
class Beacon : public eng::Component {
public:
    float interval = 1.0f;
    int blinks = 0;

    void Start() override {
        // Counts the runs of the demo in the save, to show progress surviving the process. A save
        // edited to the largest integer stays there.
        const int previous = eng::Prefs::getInt("DemoRuns");
        const int runs = previous < INT_MAX ? previous + 1 : INT_MAX;
        eng::Prefs::setInt("DemoRuns", runs);
        log().write("demo run " + std::to_string(runs));
        // One draw from the run's seeded random source: the same seed shows the same number.
        log().write("demo draw " + std::to_string(random().range(0, 1000000)));
        startRoutine("Blink");
    }
    eng::Routine Blink() {
        for (;;) {
            co_await eng::WaitForSeconds{interval};
            ++blinks;
            log().write("beacon '" + gameObject().name() + "' blink " + std::to_string(blinks) + " at " +
                        std::to_string(time().time()).substr(0, 5) + " s");
        }
    }
};

// Turns its object around the vertical axis; reports its yaw, and the blinks of the beacon it
// watches when content points it at one.
class Spinner : public eng::Component {
public:
    float degreesPerSecond = 90.0f;
    eng::Ref<Beacon> watch;
    void Update() override { transform().rotate({0.0f, degreesPerSecond * time().deltaTime(), 0.0f}); }
    void Start() override { invokeRepeating("Report", 1.0, 1.0); }
    void Report() {
        std::string line = "spinner yaw " + std::to_string(static_cast<int>(std::lround(transform().eulerAngles().y)));
        if (const Beacon* beacon = watch.get()) line += ", beacon blinks " + std::to_string(beacon->blinks);
        log().write(line);
    }
};

// Reports each press of the fire button.
class Trigger : public eng::Component {
public:
    void Update() override {
        if (engine().service<eng::Input>().buttonPressed("Fire1")) {
            log().write("fire pressed at frame " + std::to_string(time().frameCount()));
        }
    }
};

}  // namespace

void registerDemoKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<Beacon>("Beacon").field("interval", &Beacon::interval).op("Blink", &Beacon::Blink);
    registry.add<Trigger>("Trigger");
    registry.add<Spinner>("Spinner")
        .field("degreesPerSecond", &Spinner::degreesPerSecond)
        .field("watch", &Spinner::watch)
        .op("Report", &Spinner::Report);
}

void registerDemoScene(eng::Engine& engine) {
    engine.scenes().add("demo", [](eng::Engine& e) {
        const auto report = eng::loadSceneFile(e, contentPath("scenes/demo.json"));
        e.log().write("demo scene loaded: " + std::to_string(report.objects) + " objects");
    });
}

}  // namespace app
