/*
 * Makes the menu components and some of their static variables reachable by string name.
 * registerMenuScreenKinds is the entry point and calls four group functions; each adds component
 * types to the global ComponentRegistry, binds data members as fields and methods as operations,
 * and hands addresses of statics to the global StaticsTable. Each name repeats the C++ spelling,
 * odd spellings included, and statics are keyed as type, dot, member. Renaming a member stops the
 * build here, but a misspelt string or a forgotten entry still compiles.
 */
#include "game/menus/screens/MenuScreenKinds.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Statics.h"
#include "game/menus/screens/GunSelectionPanel.h"
#include "game/menus/screens/GunStats.h"
#include "game/menus/screens/Guns_Selection_GZ1.h"
#include "game/menus/screens/LevelSelection1_GZ1.h"
#include "game/menus/screens/LevelSelection2_GZ1.h"
#include "game/menus/screens/LevelSelection_GZ1.h"
#include "game/menus/screens/MMainMenu.h"
#include "game/menus/screens/MainMenuScript_GZ1.h"
#include "game/menus/screens/MenuPanels.h"
#include "game/menus/screens/ModeSelection_GZ1.h"

namespace game {

namespace {

using eng::ComponentRegistry;
using eng::StaticsTable;

// Covers the public references of the class. The private routine handle, held load and report flag
// stay out, since they are run-time state and not scene configuration.
void registerMainMenuFields(eng::KindBuilder<MainMenuScript_GZ1>& kind) {
    using M = MainMenuScript_GZ1;
    kind.field("cash", &M::cash)
        .field("loading", &M::loading)
        .field("loadingBar", &M::loadingBar)
        .field("loadingText", &M::loadingText)
        .field("MainMenuPanel", &M::MainMenuPanel)
        .field("LevelSelection", &M::LevelSelection)
        .field("ExitPanel", &M::ExitPanel)
        .field("PrivacySubPanel", &M::PrivacySubPanel)
        .field("Playbtn", &M::Playbtn)
        .field("RateBtn", &M::RateBtn)
        .field("Morebtn", &M::Morebtn)
        .field("ExitBtn", &M::ExitBtn)
        .field("PrivacyBtn", &M::PrivacyBtn);
}

// Takes the builder by reference, so the operations land on the kind that already got its fields
// in registerMainMenuFields.
void registerMainMenuOps(eng::KindBuilder<MainMenuScript_GZ1>& kind) {
    using M = MainMenuScript_GZ1;
    // OnOkay and OnOK look alike but are bound to separate methods. LoadScene is the one method
    // here that returns a Routine; the others return nothing, and none takes a parameter. Awake,
    // Start, Update and OnDestroy are absent because they override virtual methods of Component.
    kind.op("OnPlayButtonClicked", &M::OnPlayButtonClicked)
        .op("SelectBtton", &M::SelectBtton)
        .op("Back", &M::Back)
        .op("OnBackToMain", &M::OnBackToMain)
        .op("OnOkay", &M::OnOkay)
        .op("ChangePlayer", &M::ChangePlayer)
        .op("OnOK", &M::OnOK)
        .op("LoadScene", &M::LoadScene)
        .op("OnClickContinue", &M::OnClickContinue)
        .op("OnClickNewGame", &M::OnClickNewGame)
        .op("LoadIsland", &M::LoadIsland)
        .op("OnReset", &M::OnReset)
        .op("startScene", &M::startScene)
        .op("OnExit", &M::OnExit)
        .op("OnClickNo", &M::OnClickNo)
        .op("OnClickYes", &M::OnClickYes)
        .op("OnClickPrivacy", &M::OnClickPrivacy)
        .op("OnClickCross", &M::OnClickCross)
        .op("OnRateButtonClicked", &M::OnRateButtonClicked)
        .op("OnMoreButtonClicked", &M::OnMoreButtonClicked)
        .op("ButtonClick", &M::ButtonClick)
        .op("Backtolevels", &M::Backtolevels);
}

void registerMainMenus() {
    // Kept in a variable because both helpers take the builder by non-const reference and extend
    // the same kind.
    auto menu = ComponentRegistry::global().add<MainMenuScript_GZ1>("MainMenuScript_GZ1");
    registerMainMenuFields(menu);
    registerMainMenuOps(menu);
    // A static Ref to a component goes through addSingleton, while the plain int below goes
    // through add. Both calls pass the address of a static member, which stays valid for the whole
    // run.
    StaticsTable::global().addSingleton("MainMenuScript_GZ1.instance", &MainMenuScript_GZ1::instance);
    StaticsTable::global().add("MainMenuScript_GZ1.index", &MainMenuScript_GZ1::index);

    using M = MMainMenu;
    // M means MMainMenu from here on, unlike in the two helpers above, where it means
    // MainMenuScript_GZ1.
    ComponentRegistry::global()
        .add<M>("MMainMenu")
        .field("menuCanvasGroup", &M::menuCanvasGroup)
        .field("LevelSelctionCanvasGroup", &M::LevelSelctionCanvasGroup)
        .field("modeSelector", &M::modeSelector)
        .field("modeSelectionNextButton", &M::modeSelectionNextButton)
        .field("earningText", &M::earningText)
        .op("UpdateEarning", &M::UpdateEarning)
        .op("GoToModeSelection", &M::GoToModeSelection)
        .op("GoBackToMainMenu", &M::GoBackToMainMenu)
        .op("SelectMode", &M::SelectMode)
        .op("ExitGame", &M::ExitGame)
        .op("RateUS", &M::RateUS)
        .op("MoreApps", &M::MoreApps)
        .op("HideMenuCanvas", &M::HideMenuCanvas)
        .op("HideSelectionCanvas", &M::HideSelectionCanvas);
    // The member is spelled Instance with a capital here, unlike the instance of
    // MainMenuScript_GZ1, and the key follows it.
    StaticsTable::global().addSingleton("MMainMenu.Instance", &M::Instance);

    // ModeSelection_GZ1::Start overwrites levelOpen with the stored "ModeOpen", so a value set
    // through this field lasts only until then. openMode is private and gets no name.
    ComponentRegistry::global()
        .add<ModeSelection_GZ1>("ModeSelection_GZ1")
        .field("levelsContent", &ModeSelection_GZ1::levelsContent)
        .field("levelOpen", &ModeSelection_GZ1::levelOpen);
    StaticsTable::global().addSingleton("ModeSelection_GZ1.inst", &ModeSelection_GZ1::inst);
}

// The fields and operations every level screen has.
template <class S>
void registerLevelScreen(eng::KindBuilder<S>& kind) {
    // Instantiated for each of the three level selection types, so each must have all the members
    // below under exactly these names; one missing from a single type stops the build. What
    // differs between the types is added by the caller afterwards, on the same builder.
    kind.field("Levels", &S::Levels)
        .field("LevelSelectors", &S::LevelSelectors)
        .field("BackMain", &S::BackMain)
        .field("Start_button", &S::Start_button)
        .field("Obj_text", &S::Obj_text)
        .field("GunSelectionPanel_", &S::GunSelectionPanel_)
        .field("GunsModels", &S::GunsModels)
        .op("Start_", &S::Start_)
        .op("SelectLevel", &S::SelectLevel)
        .op("Start_Game", &S::Start_Game)
        .op("Select_Env", &S::Select_Env)
        .op("SelectLevelAnimal", &S::SelectLevelAnimal)
        .op("Backtomain", &S::Backtomain)
        .op("AllSelectorsOff", &S::AllSelectorsOff)
        .op("backtoLevel", &S::backtoLevel)
        .op("LevelSelected", &S::LevelSelected);
}

void registerLevelScreens() {
    auto first = ComponentRegistry::global().add<LevelSelection_GZ1>("LevelSelection_GZ1");
    registerLevelScreen(first);
    first.field("UnlockedLevels", &LevelSelection_GZ1::UnlockedLevels)
        .field("firstscrollbar", &LevelSelection_GZ1::firstscrollbar)
        .op("Environmen_Sel", &LevelSelection_GZ1::Environmen_Sel);
    // Each of the three level screens registers AnimalName under its own key, so a lookup has to
    // name the screen it wants.
    StaticsTable::global().add("LevelSelection_GZ1.AnimalName", &LevelSelection_GZ1::AnimalName);

    using L = LevelSelection1_GZ1;
    auto second = ComponentRegistry::global().add<L>("LevelSelection1_GZ1");
    registerLevelScreen(second);
    // The field is UnlockedLevelss here but UnlockedLevels on the other two screens, so one name
    // cannot serve all three. AllLevelselectorsOff likewise differs from the AllLevelSelectorsOff
    // of LevelSelection2_GZ1 in the case of one letter, and both exist beside the shared
    // AllSelectorsOff.
    second.field("UnlockedLevelss", &L::UnlockedLevelss)
        .field("borders", &L::borders)
        .field("borders1", &L::borders1)
        .field("Start_button1", &L::Start_button1)
        .field("modelSelectionStart", &L::modelSelectionStart)
        .field("Alert1", &L::Alert1)
        .field("Alert2", &L::Alert2)
        .field("Alert3", &L::Alert3)
        .field("Mission1Levels", &L::Mission1Levels)
        .field("Mission2Levels", &L::Mission2Levels)
        .field("Mission3Levels", &L::Mission3Levels)
        .field("Modescrollview", &L::Modescrollview)
        .op("AllLevelselectorsOff", &L::AllLevelselectorsOff)
        .op("SelectBtnOnModeSelection", &L::SelectBtnOnModeSelection)
        .op("Environmen_SelForest", &L::Environmen_SelForest)
        .op("Environmen_SelSnow", &L::Environmen_SelSnow)
        .op("Desert_Selection", &L::Desert_Selection)
        .op("onEasyButton", &L::onEasyButton)
        .op("onBossButton", &L::onBossButton)
        .op("Alert1Off", &L::Alert1Off)
        .op("Alert2Off", &L::Alert2Off)
        .op("Alert3Off", &L::Alert3Off)
        .op("OnBackButton", &L::OnBackButton)
        .op("MissionsSliderOff", &L::MissionsSliderOff)
        .op("AllBordersoff", &L::AllBordersoff)
        .op("AllBorders1off", &L::AllBorders1off);
    StaticsTable::global().add("LevelSelection1_GZ1.AnimalName", &L::AnimalName);

    auto third = ComponentRegistry::global().add<LevelSelection2_GZ1>("LevelSelection2_GZ1");
    registerLevelScreen(third);
    third.field("UnlockedLevels", &LevelSelection2_GZ1::UnlockedLevels)
        .op("Environmen_Sel", &LevelSelection2_GZ1::Environmen_Sel)
        .op("AllLevelSelectorsOff", &LevelSelection2_GZ1::AllLevelSelectorsOff);
    StaticsTable::global().add("LevelSelection2_GZ1.AnimalName", &LevelSelection2_GZ1::AnimalName);
}

// Guns_Selection_GZ1 and GunSelectionPanel are separate kinds with their own names: buy_Guns
// belongs to the first and BuyGun to the second.
void registerShops() {
    using G = Guns_Selection_GZ1;
    ComponentRegistry::global()
        .add<G>("Guns_Selection_GZ1")
        .field("GunsPrefebs", &G::GunsPrefebs)
        .field("Gun_Model", &G::Gun_Model)
        .field("Gun_Specification", &G::Gun_Specification)
        .field("GunsBuy", &G::GunsBuy)
        .field("Selectbtn", &G::Selectbtn)
        .field("LockImage", &G::LockImage)
        .field("PurchasedText", &G::PurchasedText)
        .field("LowCashText", &G::LowCashText)
        .field("cash", &G::cash)
        .field("CashRequired", &G::CashRequired)
        .field("Prices", &G::Prices)
        .field("PriceTexts", &G::PriceTexts)
        .op("Select_Gun", &G::Select_Gun)
        .op("NextModleBtn", &G::NextModleBtn)
        .op("PreviousModleBtn", &G::PreviousModleBtn)
        .op("Guns_Selected", &G::Guns_Selected)
        .op("buy_Guns", &G::buy_Guns)
        .op("textoff", &G::textoff)
        .op("GunCheck", &G::GunCheck);
    StaticsTable::global().add("Guns_Selection_GZ1.g_no", &G::g_no);

    // Gets fields and no operations, so through the registry it serves as plain data.
    ComponentRegistry::global()
        .add<GunStats>("GunStats")
        .field("price", &GunStats::price)
        .field("fireRate", &GunStats::fireRate)
        .field("range", &GunStats::range)
        .field("accuracy", &GunStats::accuracy);

    using P = GunSelectionPanel;
    ComponentRegistry::global()
        .add<P>("GunSelectionPanel")
        .field("guns", &P::guns)
        .field("priceText", &P::priceText)
        .field("earningText", &P::earningText)
        .field("fireRateBar", &P::fireRateBar)
        .field("rangeBar", &P::rangeBar)
        .field("accuracyBar", &P::accuracyBar)
        .field("fadedImage", &P::fadedImage)
        .field("lockImage", &P::lockImage)
        .field("startButton", &P::startButton)
        .field("buyButton", &P::buyButton)
        .field("gunViewObject", &P::gunViewObject)
        .field("gunIndex", &P::gunIndex)
        .op("NextGun", &P::NextGun)
        .op("PerviousGun", &P::PerviousGun)
        .op("BuyGun", &P::BuyGun)
        .op("StartGame", &P::StartGame)
        .op("UpdateGunStats", &P::UpdateGunStats)
        .op("UpdateEarning", &P::UpdateEarning)
        .op("AddEaraning", &P::AddEaraning)
        .op("DetuctEarning", &P::DetuctEarning)
        .op("DeActivatedFadedImage", &P::DeActivatedFadedImage)
        .op("BackToMissionSelection", &P::BackToMissionSelection);
}

void registerMenuPanels() {
    // Neither kind has anything to bind: DeveloperOnly acts from Awake and LockVeil from OnEnable
    // and OnDisable, so sitting on an object is enough.
    ComponentRegistry::global().add<DeveloperOnly>("DeveloperOnly");
    ComponentRegistry::global().add<LockVeil>("LockVeil");
    // DeveloperOnly::Awake reads this flag once, so setting it later does not bring back an object
    // already hidden.
    StaticsTable::global().add("DeveloperOnly.shown", &DeveloperOnly::shown);
    // covered_ is left out because Cover rebuilds it from covers on each call.
    ComponentRegistry::global()
        .add<ReturnPanel>("ReturnPanel")
        .field("covers", &ReturnPanel::covers)
        .op("Cover", &ReturnPanel::Cover)
        .op("Back", &ReturnPanel::Back);
}

}  // namespace

void registerMenuScreenKinds() {
    // The four groups register different kinds and none reads what another added, so their order
    // carries no meaning.
    registerMainMenus();
    registerLevelScreens();
    registerMenuPanels();
    registerShops();
}

}  // namespace game
