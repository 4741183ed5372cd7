#include <gtest/gtest.h>

#include "MissionScene.h"

namespace missiontest {
namespace {

// The dialog on its own: a text line, a looping typing sound. The delay and the frame length
// are exact in binary (8 frames a character), so every boundary below is a whole frame.
constexpr double kFrame = 1.0 / 64.0;

class ObjectiveTyping : public MissionStatics {
protected:
    ObjectiveTyping() {
        dialogObject.setActive(false);
        line = &engine.createObject("Line", &dialogObject).addComponent<eng::Text>();
        sound = &dialogObject.addComponent<eng::AudioSource>();
        sound->clip = {"typing", 60.0f};
        sound->loop = true;
        dialog = &dialogObject.addComponent<MObjectiveDialog>();
        dialog->objectiveText = line;
        dialog->typingDelay = 0.125f;
    }
    void open(const std::string& statement) {
        dialog->SetStatement(statement);
        dialogObject.setActive(true);
    }
    eng::GameObject& dialogObject = engine.createObject("Objective");
    eng::Text* line = nullptr;
    eng::AudioSource* sound = nullptr;
    MObjectiveDialog* dialog = nullptr;
};

// The kinds table (`sniper kinds`, state dumps) had no CharText.
TEST_F(ObjectiveTyping, ItsCharactersAndTypedTextAreInTheKindsTable) {
    const eng::KindInfo* kind = eng::ComponentRegistry::global().find("MObjectiveDialog");
    ASSERT_NE(kind, nullptr);
    ASSERT_NE(kind->field("CharText"), nullptr);
    ASSERT_NE(kind->field("statement"), nullptr);
    dialog->SetStatement("Caf\xC3\xA9!");
    EXPECT_EQ(kind->field("CharText")->get(*dialog), (nlohmann::json{"C", "a", "f", "\xC3\xA9", "!"}));
    dialogObject.setActive(true);
    EXPECT_EQ(kind->field("statement")->get(*dialog), "C");
}

TEST_F(ObjectiveTyping, OneCharacterPerDelayTheFirstAtOnceAndTheSoundStopsOneDelayAfterTheLast) {
    engine.tick(kFrame);
    open("Deer");
    EXPECT_EQ(line->text, "D");
    EXPECT_TRUE(sound->isPlaying());
    struct Step {
        int frame;  // frames since the dialog opened
        const char* shown;
        bool soundPlaying;
    };
    const Step steps[] = {
        {7, "D", true},     {8, "De", true},    {16, "Dee", true},
        {24, "Deer", true}, {39, "Deer", true}, {40, "Deer", false},  // (4 + 1) x 0.125 s
    };
    int frames = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        engine.runFrames(step.frame - frames, kFrame);
        frames = step.frame;
        EXPECT_EQ(line->text, step.shown);
        EXPECT_EQ(sound->isPlaying(), step.soundPlaying);
    }
}

TEST_F(ObjectiveTyping, AnEmptyStatementTypesNothingAndStopsTheSoundAfterOneDelay) {
    line->text = "old";
    engine.tick(kFrame);
    open("");
    EXPECT_EQ(line->text, "old");
    engine.runFrames(7, kFrame);
    EXPECT_TRUE(sound->isPlaying());
    engine.runFrames(1, kFrame);
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(line->text, "old");
}

TEST_F(ObjectiveTyping, TypingReleasesAFrozenClock) {
    engine.time().setTimeScale(1e-7f);  // the island's start freeze
    engine.tick(kFrame);
    open("Go");
    EXPECT_FLOAT_EQ(engine.time().timeScale(), 1.0f);
    engine.runFrames(8, kFrame);
    EXPECT_EQ(line->text, "Go");
}

TEST_F(ObjectiveTyping, ANewStatementWhileShowingTypesFromItsStart) {
    engine.tick(kFrame);
    open("Wolf");
    engine.runFrames(20, kFrame);  // "Wol"
    open("Bear");                  // the next mission, the dialog still up
    EXPECT_EQ(line->text, "B");
    engine.runFrames(24, kFrame);
    EXPECT_EQ(line->text, "Bear");
    EXPECT_TRUE(sound->isPlaying());
    engine.runFrames(16, kFrame);
    EXPECT_FALSE(sound->isPlaying());

    open("Elk");  // typing long finished, the dialog never closed
    EXPECT_EQ(line->text, "E");
    EXPECT_TRUE(sound->isPlaying());
    engine.runFrames(16, kFrame);
    EXPECT_EQ(line->text, "Elk");
    engine.runFrames(16, kFrame);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(ObjectiveTyping, ReopeningTypesTheNewStatementFromTheStart) {
    engine.tick(kFrame);
    open("Wolf");
    engine.runFrames(12, kFrame);  // "Wo", halfway to the third letter
    dialogObject.setActive(false);
    open("Élan");
    EXPECT_EQ(line->text, "É");  // a whole character, never half of one
    engine.runFrames(23, kFrame);
    EXPECT_EQ(line->text, "Éla");
    engine.runFrames(1, kFrame);
    EXPECT_EQ(line->text, "Élan");
    EXPECT_EQ(dialog->Statement(), "Élan");
}

}  // namespace
}  // namespace missiontest
