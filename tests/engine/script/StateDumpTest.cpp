// The state dump's bounds: a scene far larger than any the game builds still dumps a bounded
// document, and says what it left out.
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/script/StateDump.h"

namespace {

class Marker : public eng::Component {
public:
    int value = 0;
};

}  // namespace

TEST(StateDump, AHugeSceneDumpsTheFirstEntriesOfEachListAndSaysHowManyItLeftOut) {
    // The registry is global, so one registration before the loop serves the engine of each case.
    eng::ComponentRegistry::global().add<Marker>("DumpMarker").field("value", &Marker::value);
    struct Case {
        std::size_t objects;
        std::size_t markers;  // the first objects carry a DumpMarker
    };
    // The cases are: exactly at the limit with nothing cut, only the objects over it, and both
    // lists over it by different amounts.
    for (const Case c : {Case{eng::kMaxDumpEntries, eng::kMaxDumpEntries}, Case{eng::kMaxDumpEntries + 7, 30},
                         Case{eng::kMaxDumpEntries + 7, eng::kMaxDumpEntries + 5}}) {
        SCOPED_TRACE(testing::Message() << c.objects << " objects, " << c.markers << " markers");
        // A new engine for each case starts with no objects and an empty log, so a truncation line
        // cannot come from the case before.
        eng::Engine engine;
        for (std::size_t i = 0; i < c.objects; ++i) {
            auto& o = engine.createObject("O" + std::to_string(i));
            if (i < c.markers) o.addComponent<Marker>().value = static_cast<int>(i);
        }
        const auto dump = eng::StateDump::capture(engine, {"DumpMarker"});

        // How many entries lie past the limit. The comparison keeps the unsigned subtraction from
        // wrapping: 30 gives 0, the limit plus 7 gives 7.
        const auto cut = [](std::size_t n) { return n > eng::kMaxDumpEntries ? n - eng::kMaxDumpEntries : 0; };
        EXPECT_EQ(dump["objects"].size(), c.objects - cut(c.objects));
        // With 10007 objects 7 are cut, so the last one listed is O9999.
        EXPECT_EQ(dump["objects"].back()["path"], "O" + std::to_string(c.objects - cut(c.objects) - 1))
            << "the first ones in the stable order are kept";
        EXPECT_EQ(dump["components"]["DumpMarker"].size(), c.markers - cut(c.markers));
        if (cut(c.objects) == 0 && cut(c.markers) == 0) {
            EXPECT_FALSE(dump.contains("truncated"));
            EXPECT_FALSE(engine.log().contains("state dump: truncated"));
            continue;
        }
        ASSERT_TRUE(dump.contains("truncated"));
        // The default of 0 lets a list that was not cut be absent from `truncated`, as DumpMarker
        // may be in the second case.
        EXPECT_EQ(dump["truncated"].value("objects", std::size_t{0}), cut(c.objects));
        EXPECT_EQ(dump["truncated"].value("DumpMarker", std::size_t{0}), cut(c.markers));
        // The 7, the 5 and the 10000 are written out here, so they must change along with the
        // cases above or with kMaxDumpEntries.
        std::string line = "state dump: truncated: 7 more objects";
        if (cut(c.markers) > 0) line += ", 5 more DumpMarker";
        line += " not listed (the first 10000 of each are)";
        EXPECT_TRUE(engine.log().contains(line)) << "no line \"" << line << "\"";
    }
}
