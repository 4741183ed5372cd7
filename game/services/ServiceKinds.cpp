/*
 * Enters the components of this folder into the global component registry, and two singleton
 * statics into the statics table. Each kind gets a text name, and its data members and methods are
 * listed under text names through member pointers, as fields and ops. The single public function
 * runs three helpers, one per group of features, and all of them write to the same two global
 * tables. The compiler checks the member pointers but not the texts beside them, so a renamed
 * member needs its text considered separately.
 */
#include "game/services/ServiceKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "game/services/AdManager.h"
#include "game/services/AdsMainMenu.h"
#include "game/services/ClaimOpening.h"
#include "game/services/InAppReview.h"
#include "game/services/MDownload.h"
#include "game/services/Mydailyreward.h"
#include "game/services/RateUsDialog.h"
#include "game/services/RatingManager.h"
#include "game/services/RewardedVideo.h"
#include "game/services/RootObjectCodec.h"
#include "game/services/ShowInter.h"
#include "game/services/rewardtimecalculator.h"

namespace game {

namespace {

// Registers the calendar, the wait between claims and the opening component. The two numbered
// families run from 1 to 30 without a gap, matching the 0..30 range of the saved "reward" count.
// Each entry pairs its text and its member by hand: joining "d12" to the pointer for d13 could
// still compile, so check both halves of a line when editing.
void registerCalendarKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<Mydailyreward>("Mydailyreward")
        .field("claimbtn", &Mydailyreward::claimbtn)
        .field("d1claimed", &Mydailyreward::d1claimed)
        .field("d2claimed", &Mydailyreward::d2claimed)
        .field("d3claimed", &Mydailyreward::d3claimed)
        .field("d4claimed", &Mydailyreward::d4claimed)
        .field("d5claimed", &Mydailyreward::d5claimed)
        .field("d6claimed", &Mydailyreward::d6claimed)
        .field("d7claimed", &Mydailyreward::d7claimed)
        .field("d8claimed", &Mydailyreward::d8claimed)
        .field("d9claimed", &Mydailyreward::d9claimed)
        .field("d10claimed", &Mydailyreward::d10claimed)
        .field("d11claimed", &Mydailyreward::d11claimed)
        .field("d12claimed", &Mydailyreward::d12claimed)
        .field("d13claimed", &Mydailyreward::d13claimed)
        .field("d14claimed", &Mydailyreward::d14claimed)
        .field("d15claimed", &Mydailyreward::d15claimed)
        .field("d16claimed", &Mydailyreward::d16claimed)
        .field("d17claimed", &Mydailyreward::d17claimed)
        .field("d18claimed", &Mydailyreward::d18claimed)
        .field("d19claimed", &Mydailyreward::d19claimed)
        .field("d20claimed", &Mydailyreward::d20claimed)
        .field("d21claimed", &Mydailyreward::d21claimed)
        .field("d22claimed", &Mydailyreward::d22claimed)
        .field("d23claimed", &Mydailyreward::d23claimed)
        .field("d24claimed", &Mydailyreward::d24claimed)
        .field("d25claimed", &Mydailyreward::d25claimed)
        .field("d26claimed", &Mydailyreward::d26claimed)
        .field("d27claimed", &Mydailyreward::d27claimed)
        .field("d28claimed", &Mydailyreward::d28claimed)
        .field("d29claimed", &Mydailyreward::d29claimed)
        .field("d30claimed", &Mydailyreward::d30claimed)
        .field("d1", &Mydailyreward::d1)
        .field("d2", &Mydailyreward::d2)
        .field("d3", &Mydailyreward::d3)
        .field("d4", &Mydailyreward::d4)
        .field("d5", &Mydailyreward::d5)
        .field("d6", &Mydailyreward::d6)
        .field("d7", &Mydailyreward::d7)
        .field("d8", &Mydailyreward::d8)
        .field("d9", &Mydailyreward::d9)
        .field("d10", &Mydailyreward::d10)
        .field("d11", &Mydailyreward::d11)
        .field("d12", &Mydailyreward::d12)
        .field("d13", &Mydailyreward::d13)
        .field("d14", &Mydailyreward::d14)
        .field("d15", &Mydailyreward::d15)
        .field("d16", &Mydailyreward::d16)
        .field("d17", &Mydailyreward::d17)
        .field("d18", &Mydailyreward::d18)
        .field("d19", &Mydailyreward::d19)
        .field("d20", &Mydailyreward::d20)
        .field("d21", &Mydailyreward::d21)
        .field("d22", &Mydailyreward::d22)
        .field("d23", &Mydailyreward::d23)
        .field("d24", &Mydailyreward::d24)
        .field("d25", &Mydailyreward::d25)
        .field("d26", &Mydailyreward::d26)
        .field("d27", &Mydailyreward::d27)
        .field("d28", &Mydailyreward::d28)
        .field("d29", &Mydailyreward::d29)
        .field("d30", &Mydailyreward::d30)
        .field("rewardText", &Mydailyreward::rewardText)
        .op("Getreward", &Mydailyreward::Getreward);
    // ClaimTime is the only op here because Start and Update are overrides of the component base.
    // The timenow field holds the time formatted at the last claim; the countdown itself works
    // from the saved preferences, not from this field.
    registry.add<rewardtimecalculator>("rewardtimecalculator")
        .field("claimbtn", &rewardtimecalculator::claimbtn)
        .field("RewardPanel", &rewardtimecalculator::RewardPanel)
        .field("timecalculator", &rewardtimecalculator::timecalculator)
        .field("timenow", &rewardtimecalculator::timenow)
        .op("ClaimTime", &rewardtimecalculator::ClaimTime);
    // This kind also has a field called claimbtn, like the two above. Each belongs to its own
    // component, so the three references are set separately.
    registry.add<ClaimOpening>("ClaimOpening").field("claimbtn", &ClaimOpening::claimbtn);
    // A static belongs to no single component, so it goes into the statics table under a name
    // qualified by its class. The table gets the address of the static.
    eng::StaticsTable::global().addSingleton("Mydailyreward.instance", &Mydailyreward::instance);
}

// Registers the kinds that deal with advertising, together with the static that holds the
// AdManager instance.
void registerAdvertisingKinds() {
    auto& registry = eng::ComponentRegistry::global();
    // Registered by name alone: it has no fields or ops here, so a new member of AdManager that
    // should be listed has to be added to this line.
    registry.add<AdManager>("AdManager");
    // The op called ShowInter is a method of AdsMainMenu and is separate from the component kind
    // of the same name registered below.
    registry.add<AdsMainMenu>("AdsMainMenu")
        .field("rewardedText", &AdsMainMenu::rewardedText)
        .op("ShowInter", &AdsMainMenu::ShowInter)
        .op("ShowBanner", &AdsMainMenu::ShowBanner)
        .op("ShowRewarded", &AdsMainMenu::ShowRewarded)
        .op("onRewardedVideoCompleted", &AdsMainMenu::onRewardedVideoCompleted)
        .op("LoadNextScene", &AdsMainMenu::LoadNextScene);
    registry.add<RewardedVideo>("RewardedVideo")
        .op("OnShowRewardedVideo", &RewardedVideo::OnShowRewardedVideo)
        .op("onRewardedVideoAdCompleted", &RewardedVideo::onRewardedVideoAdCompleted);
    // The index is the placement number handed to the advertising service on enable; it stays 0
    // when nothing sets it.
    registry.add<ShowInter>("ShowInter").field("index", &ShowInter::index);
    eng::StaticsTable::global().addSingleton("AdManager.Instance", &AdManager::Instance);
}

// Registers the review, rating and version check kinds. None of them adds an entry to the statics
// table.
void registerReviewAndVersionKinds() {
    auto& registry = eng::ComponentRegistry::global();
    registry.add<InAppReview>("InAppReview")
        .op("requestFlowOperationRoutine", &InAppReview::requestFlowOperationRoutine);
    registry.add<RatingManager>("RatingManager").field("rateGame", &RatingManager::rateGame);
    registry.add<RateUsDialog>("RateUsDialog").op("RateUs", &RateUsDialog::RateUs);
    // The rootObject field has a type of its own, so RootObjectCodec.h must stay included above
    // even though nothing here names the codec. Reading the field back runs the full
    // RootObject::parse, so a stored document meets the same size, depth and version limits as a
    // downloaded one, and a refused one leaves the member as it was.
    registry.add<MDownload>("MDownload").field("url", &MDownload::url).field("rootObject", &MDownload::rootObject);
}

}  // namespace

// The helpers are local to this source file, so a new group of kinds takes effect only once it is
// called from here.
void registerServiceKinds() {
    registerCalendarKinds();
    registerAdvertisingKinds();
    registerReviewAndVersionKinds();
}

}  // namespace game
