#!/usr/bin/env python3
"""Writes the main menu's content: content/scenes/mainmenu.json and its pieces in content/menu/.

The repeated pieces (a level button, a day cell, a rifle card, a mission button) are written
once as single-object files and included per use; this script only places them and writes
their per-use components (position, label, binding). Run it again after changing a layout or
a value here; the JSON it writes is what the game reads.

Layout: the screen is 1280 x 720; every panel covers it and places its widgets by their
offset from the screen centre. Later objects are drawn on top, so a panel that opens over
another carries a full-screen image that shields what lies beneath it.
"""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SCENES = os.path.join(HERE, "..", "scenes")

# Rifles of the hunt shop (index = g_no) and of the mission rifle panel: name, price in coins,
# fire rate, range, accuracy (bar fill amounts). Rifle 0 is always owned.
RIFLES = [
    ("Hunter", 0, 0.35, 0.40, 0.45),
    ("Marksman", 15000, 0.55, 0.50, 0.55),
    ("Ranger", 20000, 0.45, 0.65, 0.60),
    ("Tracker", 25000, 0.70, 0.60, 0.65),
    ("Warden", 30000, 0.60, 0.80, 0.75),
    ("Longshot", 50000, 0.50, 1.00, 0.95),
]
LEVELS = 60
MISSIONS = 10
DAYS = 30


def rect(x=0, y=0, w=100, h=100, stretch=False):
    if stretch:
        return {"kind": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"kind": "RectTransform", "fields": {"anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def text(value="", size=24):
    return {"kind": "Text", "fields": {"text": value, "fontSize": size}}


def image(fill=None, raycast=True, color=None):
    fields = {}
    if fill is not None:
        fields["fillAmount"] = fill
    if not raycast:
        fields["raycastTarget"] = False
    if color is not None:
        fields["color"] = color
    return {"kind": "Image", "fields": fields} if fields else {"kind": "Image"}


def bind(target, op, arg=None):
    b = {"target": target, "op": op}
    if arg is not None:
        b["arg"] = arg
    return b


def button(name, x, y, label, bindings, w=200, h=60, active=True, interactable=True, extra=None, children=None):
    comps = [rect(x, y, w, h), image(), text(label)]
    fields = {"onClick": bindings}
    if not interactable:
        fields["interactable"] = False
    comps.append({"kind": "Button", "fields": fields})
    comps += extra or []
    o = {"name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def label(name, x, y, value="", w=400, h=40, size=24, active=True):
    o = {"name": name, "components": [rect(x, y, w, h), text(value, size)]}
    if not active:
        o["active"] = False
    return o


def panel(name, children, components=None, active=True, shield=True):
    comps = [rect(stretch=True)]
    if shield:
        comps.append(image(color=[0.05, 0.08, 0.05, 0.92]))
    comps += components or []
    o = {"name": name, "components": comps, "children": children}
    if not active:
        o["active"] = False
    return o


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# ---- pieces written once -------------------------------------------------------------------

def pieces():
    write(os.path.join(HERE, "levelbutton.json"), {
        "comment": "A level button: child 0 the highlight frame, child 1 the lock marker, child 2 the open marker. Each use writes its own position, number and SelectLevel binding.",
        "name": "Level",
        "children": [
            {"name": "Frame", "active": False, "components": [rect(stretch=True), image(raycast=False)]},
            {"name": "Lock", "components": [rect(0, 0, 30, 30), image(raycast=False)]},
            {"name": "Open", "active": False, "components": [rect(0, -20, 30, 10), image(raycast=False)]},
        ]})
    write(os.path.join(HERE, "daycell.json"), {
        "comment": "A day of the calendar: the cell carries the tinted image, its child the claimed mark. Each use writes its position and its day line.",
        "name": "Day",
        "children": [
            {"name": "Claimed", "active": False,
             "components": [rect(stretch=True), image(raycast=False, color=[1, 0.8, 0.1, 0.6]), text("CLAIMED", 14)]},
        ]})
    write(os.path.join(HERE, "riflecard.json"), {
        "comment": "A rifle as the menus show it: its picture and a frame. Each use writes its name, position and, in the mission rifle panel, its GunStats.",
        "name": "Rifle",
        "active": False,
        "children": [
            {"name": "Picture", "components": [rect(0, 40, 360, 120), image(raycast=False)]},
            {"name": "Frame", "components": [rect(stretch=True), image(raycast=False, color=[1, 1, 1, 0.1])]},
        ]})
    write(os.path.join(HERE, "missionbutton.json"), {
        "comment": "A mission button with its lock overlay (child 0), locked until the mission selection opens it. Each use writes its position, number and SelectMission binding.",
        "name": "Mission",
        "children": [
            {"name": "Lock", "components": [rect(stretch=True), image(raycast=False, color=[0, 0, 0, 0.6]), text("LOCKED", 16)]},
        ]})
    write(os.path.join(HERE, "modecard.json"), {
        "comment": "A mode card of the main panel: child 0 the lock veil (it shields the card), child 1 the frame, child 2 the 'locked' line; the mode selection hides children 0 and 2 once the hunt progress opens the mode.",
        "name": "Mode",
        "children": [
            {"name": "Veil", "components": [rect(stretch=True), image(color=[0, 0, 0, 0.6])]},
            {"name": "Frame", "components": [rect(stretch=True), image(raycast=False, color=[1, 1, 1, 0.1])]},
            {"name": "Locked", "components": [rect(0, -22, 200, 20), text("LOCKED", 14)]},
        ]})


def level_button(screen, n, x, y, w=90, h=60):
    return {"include": "levelbutton.json", "name": "Level%d" % n,
            "components": [rect(x, y, w, h), image(), text(str(n + 1)),
                           {"kind": "Button", "fields": {"onClick": [bind(screen, "SelectLevel", n)]}},
                           {"kind": "Animation", "fields": {
                               "clips": [{"name": "pulse", "length": 1, "wrapMode": "loop"}],
                               "clip": "pulse", "playAutomatically": False}}]}


def grid_levels(screen, first, count, cols, x0, y0, dx, dy, w=90, h=60):
    out = []
    for i in range(count):
        n = first + i
        out.append(level_button(screen, n, x0 + dx * (i % cols), y0 - dy * (i // cols), w, h))
    return out


def level_paths(root, per_panel=None):
    if per_panel is None:
        return ["%s/Level%d" % (root, n) for n in range(LEVELS)]
    return ["%s/Level%d" % (per_panel(n), n) for n in range(LEVELS)]


# ---- the main panel: mode cards, hunt menu buttons, calendar, settings, ads ------------------

def mode_card(name, x, y, title, bindings, always_open=False):
    card = {"include": "modecard.json", "name": name,
            "components": [rect(x, y, 260, 70), image(), text(title, 26),
                           {"kind": "Button", "fields": {"onClick": bindings}}]}
    if always_open:
        # The first mode is open from the start: its veil and line are written hidden.
        card["children"] = [
            {"name": "Veil", "active": False, "components": [rect(stretch=True), image(color=[0, 0, 0, 0.6])]},
            {"name": "Frame", "components": [rect(stretch=True), image(raycast=False, color=[1, 1, 1, 0.1])]},
            {"name": "Locked", "active": False, "components": [rect(0, -22, 200, 20), text("LOCKED", 14)]},
        ]
    return card


def calendar():
    cells = []
    for d in range(DAYS):
        day = d + 1
        coins = -(-day // 3) * 100  # the calendar pays 100 x day / 3, rounded up
        cells.append({"include": "daycell.json", "name": "Day%d" % day,
                      "components": [rect(-250 + 100 * (d % 6), 150 - 62 * (d // 6), 90, 54),
                                     image(raycast=False), text("Day %d\n%d" % (day, coins), 16)]})
    fields = {"claimbtn": "Canvas/Main/Calendar/ClaimArea/Bar/Claim",
              "rewardText": "Canvas/Main/Calendar/RewardText"}
    for d in range(1, DAYS + 1):
        fields["d%dclaimed" % d] = "Canvas/Main/Calendar/Days/Day%d/Claimed" % d
    claim = button("Claim", 0, 0, "CLAIM", [bind("Canvas/Main/Calendar", "Getreward"),
                                            bind("Canvas/Main/Calendar", "ClaimTime")],
                   w=160, h=50, active=False)
    return {"name": "Calendar",
            "components": [rect(0, 0, 640, 420), image(raycast=False, color=[0, 0, 0, 0.3]),
                           {"kind": "Mydailyreward", "fields": fields},
                           {"kind": "rewardtimecalculator", "fields": {
                               "claimbtn": "Canvas/Main/Calendar/ClaimArea/Bar/Claim",
                               "RewardPanel": "Canvas/Main/Calendar",
                               "timecalculator": "Canvas/Main/Calendar/Countdown:Text"}}],
            "children": [
                label("Title", 0, 190, "DAILY REWARD", size=28),
                {"name": "Days", "components": [rect(stretch=True)], "children": cells},
                # The claim area stays shown: the end of a wait shows only the button, so an area
                # hidden here would keep the button out of reach once a later opening waits.
                {"name": "ClaimArea", "components": [rect(0, -150, 300, 60)],
                 "children": [{"name": "Bar", "components": [rect(stretch=True)], "children": [claim]}]},
                label("Countdown", -200, -190, "", w=240, size=22),
                label("RewardText", 150, -190, "", w=340, size=20),
            ]}


def settings():
    """The settings: quality, the player's look and text options (saved), sound and music."""
    here = "Canvas/Main/Settings"

    def slider(name, y, low, high, value, op):
        return {"name": name, "components": [rect(0, y, 220, 22), {"kind": "Slider", "fields": {
            "minValue": low, "maxValue": high, "value": value, "onValueChanged": [bind(here, op)]}}]}

    return {"name": "Settings", "components": [rect(510, 210, 240, 290), {"kind": "SettingPanel", "fields": {
        "MySLider": here + "/Quality", "SensitivitySlider": here + "/Sensitivity",
        "TextSizeSlider": here + "/TextSize", "InvertText": here + "/Invert:Text"}}], "children": [
        label("QualityLabel", 0, 125, "QUALITY", w=220, h=20, size=16),
        slider("Quality", 103, 0, 5, 3, "QualityFun"),
        label("SensitivityLabel", 0, 78, "LOOK SENSITIVITY", w=220, h=20, size=16),
        slider("Sensitivity", 56, 0.2, 3, 1, "SensitivityFun"),
        label("TextSizeLabel", 0, 31, "TEXT SIZE", w=220, h=20, size=16),
        slider("TextSize", 9, 0.75, 2, 1, "TextSizeFun"),
        button("Sound", -58, -30, "SOUND", [bind(here, "Soundfun")], w=110, h=40),
        button("Music", 58, -30, "MUSIC", [bind(here, "Musicfun")], w=110, h=40),
        button("Invert", 0, -80, "INVERT LOOK: OFF", [bind(here, "InvertFun")], w=230, h=40),
    ]}


def main_panel():
    hunt = "Menu Controller"
    main = "Canvas/Main"
    return {"include": "../menu/mainpanel.json", "name": "Main"}, {
        "comment": "The main panel: coin line, mode cards (the hunt levels and the missions always open; the environment levels and the boss hunts from hunt progress 6, the classic levels from 10), continue, new game and reset, the calendar, settings, free coins, the ads strip, and rate, more games, privacy and exit.",
        "name": "Main",
        "components": [rect(stretch=True), {"kind": "CanvasGroup"},
                       {"kind": "ModeSelection_GZ1", "fields": {"levelsContent": [
                           main + "/Modes/Hunt", main + "/Modes/Forest", main + "/Modes/Classic",
                           main + "/Modes/Boss"]}}],
        "children": [
            label("Title", 0, 320, "SNIPER HUNT", size=40),
            label("Cash", -480, 320, "", w=280, size=30),
            {"name": "Modes", "components": [rect(stretch=True)], "children": [
                mode_card("Hunt", -470, 230, "HUNT", [bind(hunt, "OnPlayButtonClicked")], always_open=True),
                mode_card("Forest", -470, 150, "ENVIRONMENTS", [bind("Forest Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Classic", -470, 70, "CLASSIC", [bind("Classic Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Boss", -470, -10, "BOSS HUNTS", [bind("Forest Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Missions", -470, -90, "MISSIONS", [bind("Mission Menu Controller", "GoToModeSelection")],
                          always_open=True),
            ]},
            button("Continue", -470, -170, "CONTINUE", [bind(hunt, "OnClickContinue")], w=220, h=50),
            button("NewGame", -470, -230, "NEW GAME", [bind(hunt, "OnClickNewGame")], w=220, h=50),
            button("Reset", -470, -290, "RESET", [bind(hunt, "OnReset")], w=220, h=50),
            calendar(),
            settings(),
            button("FreeCoins", 510, 30, "FREE COINS", [bind("Canvas/Main/FreeCoins", "OnShowRewardedVideo")],
                   w=220, h=50, extra=[{"kind": "RewardedVideo"}]),
            {"name": "Ads", "components": [rect(510, -130, 240, 220), {"kind": "AdsMainMenu", "fields": {
                "rewardedText": "Canvas/Main/Ads/RewardedText:Text"}}], "children": [
                button("Interstitial", 0, 80, "AD", [bind("Canvas/Main/Ads", "ShowInter")], w=200, h=40),
                button("Banner", 0, 35, "BANNER", [bind("Canvas/Main/Ads", "ShowBanner")], w=200, h=40),
                button("Rewarded", 0, -10, "WATCH VIDEO", [bind("Canvas/Main/Ads", "ShowRewarded")], w=200, h=40),
                button("TestScene", 0, -55, "TEST SCENE", [bind("Canvas/Main/Ads", "LoadNextScene")], w=200, h=40),
                label("RewardedText", 0, -95, "", w=240, size=14),
            ]},
            button("Rate", -120, -320, "RATE", [bind(hunt, "OnRateButtonClicked")], w=140, h=50),
            button("More", 40, -320, "MORE GAMES", [bind(hunt, "OnMoreButtonClicked")], w=140, h=50),
            button("PrivacyButton", 200, -320, "PRIVACY", [bind(hunt, "OnClickPrivacy")], w=140, h=50),
            button("ExitButton", 360, -320, "EXIT", [bind(hunt, "OnExit")], w=140, h=50),
        ]}


# ---- dialogs ---------------------------------------------------------------------------------

def dialogs():
    hunt = "Menu Controller"
    privacy = panel("Privacy", [
        label("Text", 0, 100, "We keep your progress on this device only.", w=900),
        button("Cross", 0, -250, "CLOSE", [bind(hunt, "OnClickCross")]),
    ], active=False)
    exitp = panel("Exit", [
        label("Question", 0, 80, "Do you want to leave the hunt?", w=700, size=32),
        button("Yes", -140, -20, "YES", [bind(hunt, "OnClickYes")]),
        button("No", 140, -20, "NO", [bind(hunt, "OnClickNo")]),
    ], active=False)
    rate = panel("RateUs", [
        label("Question", 0, 80, "Enjoying the hunt? Rate us!", w=700, size=32),
        button("RateNow", -140, -20, "RATE NOW", [bind("Canvas/RateUs", "RateUs")]),
        button("Later", 140, -20, "LATER", [bind("Rating", "Dismiss")]),
    ], components=[{"kind": "RateUsDialog"}], active=False)
    return privacy, exitp, rate


# ---- the three level screens -------------------------------------------------------------------

def common_level_fields(root, levels):
    return {"Levels": levels, "LevelSelectors": [p + "/Frame" for p in levels],
            "BackMain": root + "/Back", "Start_button": root + "/Start:Button",
            "Obj_text": root + "/Objective:Text",
            "GunSelectionPanel_": "Canvas/Shop", "GunsModels": "Canvas/Shop/Models"}


def levels_screen():
    root = "Canvas/Levels"
    fields = common_level_fields(root, level_paths(root + "/Grid"))
    fields["firstscrollbar"] = root + "/Scroll"
    return {"comment": "The hunt levels, all sixty, on the hunt progress \"Unlocked\": pick a level, then Start opens the rifle shop.",
            **panel("Levels", [
                label("Title", 0, 320, "SELECT LEVEL", size=34),
                {"name": "Grid", "components": [rect(stretch=True)],
                 "children": grid_levels(root, 0, LEVELS, 10, -495, 240, 110, 78)},
                label("Objective", 0, -230, "", w=800, size=28),
                button("Back", -500, -310, "BACK", [bind("Menu Controller", "OnBackToMain")], active=False),
                button("Start", 480, -310, "START", [bind(root, "Select_Env")], active=False),
                {"name": "Scroll", "components": [rect(620, 0, 20, 600), image(raycast=False)]},
            ], components=[{"kind": "LevelSelection_GZ1", "fields": fields}], active=False)}


def forest_screen():
    root = "Canvas/Forest"

    def group_of(n):
        return "%s/Group%d" % (root, n // 20 + 1)

    fields = common_level_fields(root, level_paths(None, group_of))
    fields.update({
        "borders": [root + "/Environment/ForestButton/Border", root + "/Environment/SnowButton/Border",
                    root + "/Environment/DesertButton/Border"],
        "borders1": [root + "/Difficulty/EasyButton/Border", root + "/Difficulty/BossButton/Border"],
        "Start_button1": root + "/Rifles:Button", "modelSelectionStart": root + "/BossRifles:Button",
        "Alert1": root + "/Alert1", "Alert2": root + "/Alert2", "Alert3": root + "/Alert3",
        "Mission1Levels": root + "/Group1", "Mission2Levels": root + "/Group2", "Mission3Levels": root + "/Group3",
        "Modescrollview": "Canvas/Main/Modes"})
    border = [{"name": "Border", "active": False, "components": [rect(stretch=True), image(raycast=False)]}]

    def choice(name, x, title, op):
        return button(name, x, 0, title, [bind(root, op)], w=140, h=50, children=border)

    groups = []
    for g in range(3):
        groups.append({"name": "Group%d" % (g + 1), "components": [rect(-420 + 420 * g, 40, 400, 300)],
                       "children": grid_levels(root, 20 * g, 20, 5, -160, 105, 80, 62, 70, 50)})
    return {"comment": "The environment levels on \"Unlocked1\": forest, snow and desert, easy or boss (snow, desert and boss open at hunt progress 6), the sixty levels in three groups of twenty.",
            **panel("Forest", [
                label("Title", 0, 330, "CHOOSE YOUR HUNT", size=30),
                {"name": "Environment", "components": [rect(-260, 270, 480, 60)], "children": [
                    choice("ForestButton", -160, "FOREST", "Environmen_SelForest"),
                    choice("SnowButton", 0, "SNOW", "Environmen_SelSnow"),
                    choice("DesertButton", 160, "DESERT", "Desert_Selection")]},
                {"name": "Difficulty", "components": [rect(300, 270, 320, 60)], "children": [
                    choice("EasyButton", -80, "EASY", "onEasyButton"),
                    choice("BossButton", 80, "BOSS", "onBossButton")]},
                label("Alert1", 0, 215, "Snow opens at level 7", active=False),
                label("Alert2", 0, 215, "Desert opens at level 7", active=False),
                label("Alert3", 0, 215, "Boss hunts open at level 7", active=False),
                *groups,
                label("Objective", 0, -200, "", w=800, size=28),
                button("Back", -500, -310, "BACK", [bind("Forest Menu Controller", "OnBackToMain")], active=False),
                button("Rifles", 160, -310, "RIFLES", [bind(root, "Select_Env")], active=False),
                button("BossRifles", -160, -310, "BOSS RIFLES", [bind(root, "Select_Env")], active=False),
                button("Start", 480, -310, "START", [bind(root, "Start_Game")], active=False),
            ], components=[{"kind": "LevelSelection1_GZ1", "fields": fields}], active=False)}


def classic_screen():
    root = "Canvas/Classic"
    fields = common_level_fields(root, level_paths(root + "/Grid"))
    return {"comment": "The classic levels on \"Unlocked2\": forest or open ground, all sixty levels.",
            **panel("Classic", [
                label("Title", 0, 320, "CLASSIC HUNT", size=34),
                button("ForestGround", -120, 270, "FOREST", [bind(root, "Environmen_Sel", True)], w=180, h=40),
                button("OpenGround", 120, 270, "OPEN GROUND", [bind(root, "Environmen_Sel", False)], w=180, h=40),
                {"name": "Grid", "components": [rect(stretch=True)],
                 "children": grid_levels(root, 0, LEVELS, 10, -495, 200, 110, 72)},
                label("Objective", 0, -240, "", w=800, size=28),
                button("Back", -500, -310, "BACK", [bind("Classic Menu Controller", "OnBackToMain")], active=False),
                button("Start", 480, -310, "START", [bind(root, "Select_Env")], active=False),
            ], components=[{"kind": "LevelSelection2_GZ1", "fields": fields}], active=False)}


# ---- the rifle shop of the hunt levels -------------------------------------------------------

def shop():
    root = "Canvas/Shop"
    models = []
    stats = []
    picks = []
    for i, (name, price, rate, rng, acc) in enumerate(RIFLES):
        models.append({"include": "riflecard.json", "name": name,
                       "components": [rect(0, 80, 500, 200), image(raycast=False), text(name.upper(), 30)]})
        stats.append(label("Stats%d" % i, 0, -60, "%s   fire rate %d   range %d   accuracy %d" % (
            name, round(rate * 100), round(rng * 100), round(acc * 100)), w=900, size=20, active=False))
        picks.append(button("Pick%d" % i, -375 + 150 * i, -140, name.upper(), [bind(root, "Select_Gun", i)],
                            w=140, h=44))
    fields = {"GunsPrefebs": root + "/Models", "Gun_Model": [root + "/Models/" + r[0] for r in RIFLES],
              "Gun_Specification": [root + "/Stats%d" % i for i in range(len(RIFLES))],
              "GunsBuy": root + "/Buy", "Selectbtn": root + "/Select", "LockImage": root + "/Lock",
              "PurchasedText": root + "/Purchased", "LowCashText": root + "/LowCash",
              "cash": root + "/ShopCash:Text", "CashRequired": root + "/Price:Text",
              "Prices": [r[1] for r in RIFLES],
              "PriceTexts": ["" if r[1] == 0 else "${:,}".format(r[1]) for r in RIFLES]}
    return {"comment": "The rifle shop of the hunt levels: six rifles with their prices and price texts, arrows and direct picks, buy, and play with the rifle shown.",
            **panel("Shop", [
                label("Title", 0, 320, "RIFLES", size=34),
                label("ShopCash", -480, 320, "", w=280, size=30),
                {"name": "Models", "active": False, "components": [rect(stretch=True)], "children": models},
                *stats,
                {"name": "Picks", "components": [rect(stretch=True)], "children": picks},
                button("Previous", -560, 80, "<", [bind(root, "PreviousModleBtn")], w=80, h=80),
                button("Next", 560, 80, ">", [bind(root, "NextModleBtn")], w=80, h=80),
                label("Lock", 0, 200, "LOCKED", w=200, size=26, active=False),
                label("Price", 0, -200, "", w=300, size=28),
                label("Purchased", 0, 240, "Rifle purchased!", active=False),
                label("LowCash", 0, 240, "Not enough coins", active=False),
                button("Buy", -150, -290, "BUY", [bind(root, "buy_Guns")], active=False),
                button("Select", 150, -290, "PLAY", [bind("Menu Controller", "OnOK")]),
            ], components=[{"kind": "Guns_Selection_GZ1", "fields": fields}], active=False)}


# ---- the mission menu: mode choice, mission list, rifle panel -----------------------------------

def mission_canvas():
    root = "Canvas/Selection"
    missions = []
    for m in range(MISSIONS):
        missions.append({"include": "missionbutton.json", "name": "Mission%d" % (m + 1),
                         "components": [rect(-500 + 110 * (m % 5), 60 - 90 * (m // 5), 100, 70), image(),
                                        text("MISSION %d" % (m + 1), 16),
                                        {"kind": "Button", "fields": {"interactable": False, "onClick": [
                                            bind(root + "/Missions", "SelectMission", m)]}}]})
    mlist = root + "/Missions"
    rifles = []
    for i, (name, price, rate, rng, acc) in enumerate(RIFLES):
        rifles.append({"include": "riflecard.json", "name": name,
                       "components": [rect(0, 130, 420, 160), image(raycast=False), text(name.upper(), 26),
                                      {"kind": "GunStats", "fields": {"price": price, "fireRate": rate,
                                                                      "range": rng, "accuracy": acc}}]})
    rp = root + "/RiflePanel"

    def bar(name, y):
        return {"name": name, "components": [rect(60, y, 240, 20), image(fill=0, raycast=False)]}

    panel_fields = {"guns": [rp + "/View/" + r[0] for r in RIFLES],
                    "priceText": rp + "/Price:Text", "earningText": rp + "/Earning:Text",
                    "fireRateBar": rp + "/FireRate:Image", "rangeBar": rp + "/Range:Image",
                    "accuracyBar": rp + "/Accuracy:Image", "fadedImage": rp + "/Fade:Image",
                    "lockImage": rp + "/Lock", "startButton": rp + "/Play", "buyButton": rp + "/Buy",
                    "gunViewObject": rp + "/View"}
    rifle_panel = {"name": "RiflePanel", "active": False,
                   "components": [rect(330, 0, 560, 600), image(raycast=False, color=[0, 0, 0, 0.4]),
                                  {"kind": "GunSelectionPanel", "fields": panel_fields}],
                   "children": [
                       label("Earning", 160, 270, "", w=220, size=26),
                       {"name": "View", "active": False, "components": [rect(stretch=True)], "children": rifles},
                       button("Previous", -240, 130, "<", [bind(rp, "PerviousGun")], w=60, h=60),
                       button("Next", 240, 130, ">", [bind(rp, "NextGun")], w=60, h=60),
                       label("Lock", 0, 210, "LOCKED", w=200),
                       label("FireRateLabel", -140, 10, "FIRE RATE", w=140, size=18), bar("FireRate", 10),
                       label("RangeLabel", -140, -30, "RANGE", w=140, size=18), bar("Range", -30),
                       label("AccuracyLabel", -140, -70, "ACCURACY", w=140, size=18), bar("Accuracy", -70),
                       label("Price", 0, -120, "", w=400, size=26),
                       button("Buy", -120, -220, "BUY", [bind(rp, "BuyGun")], w=180),
                       button("Play", 120, -220, "PLAY", [bind("Mission Menu Controller", "ChooseMissions"),
                                                          bind(rp, "StartGame")], w=180),
                       {"name": "Fade", "active": False,
                        "components": [rect(stretch=True), image(raycast=False, color=[0, 0, 0, 1])]},
                   ]}
    return {"comment": "The mission menu's selection canvas: the coin line, the mode choice, the ten missions with their locks and the rifle panel, which opens once a mission is picked.",
            "name": "Selection", "active": False,
            "components": [rect(stretch=True), image(color=[0.05, 0.05, 0.1, 0.95]),
                           {"kind": "CanvasGroup", "fields": {"alpha": 0}}],
            "children": [
                label("Title", 0, 320, "MISSIONS", size=34),
                label("Earning", -480, 320, "", w=280, size=30),
                button("Career", -430, 240, "CAREER", [bind("Mission Menu Controller", "SelectMode", 0)], w=220, h=50),
                {"name": "ModeFrame", "active": False, "components": [rect(-430, 240, 230, 60), image(raycast=False)]},
                {"name": "Missions", "active": False,
                 "components": [rect(stretch=True), {"kind": "MMissionSelection", "fields": {
                     "missionsButtons": [mlist + "/Mission%d:Button" % (m + 1) for m in range(MISSIONS)],
                     "locks": [mlist + "/Mission%d/Lock" % (m + 1) for m in range(MISSIONS)],
                     "selector": mlist + "/Selector:RectTransform",
                     "startButton": rp}}],
                 "children": missions + [{"name": "Selector", "active": False,
                                          "components": [rect(0, 0, 100, 70), image(raycast=False)]}]},
                rifle_panel,
                button("Back", -500, -310, "BACK", [bind("Mission Menu Controller", "GoBackToMainMenu")]),
            ]}


def loading_overlay():
    return {"comment": "The island load's overlay: the bar fills by 0.002 a frame and the line shows its percentage.",
            **panel("Loading", [
                label("Title", 0, 80, "LOADING", size=40),
                {"name": "Bar", "components": [rect(0, 0, 800, 30), image(fill=0, raycast=False)]},
                label("Percent", 0, -60, "", w=200, size=30),
            ], active=False)}


def controller(name, levels):
    c = "Canvas/"
    return {"name": name, "components": [{"kind": "MainMenuScript_GZ1", "fields": {
        "cash": c + "Main/Cash:Text", "loading": c + "Loading", "loadingBar": c + "Loading/Bar",
        "loadingText": c + "Loading/Percent:Text", "MainMenuPanel": c + "Main", "LevelSelection": c + levels,
        "ExitPanel": c + "Exit", "PrivacySubPanel": c + "Privacy", "Playbtn": c + "Main/Modes/Hunt",
        "RateBtn": c + "Main/Rate", "Morebtn": c + "Main/More", "ExitBtn": c + "Main/ExitButton",
        "PrivacyBtn": c + "Main/PrivacyButton"}}]}


def scene():
    main_ref, main_doc = main_panel()
    write(os.path.join(HERE, "mainpanel.json"), main_doc)
    write(os.path.join(HERE, "levels.json"), levels_screen())
    write(os.path.join(HERE, "forest.json"), forest_screen())
    write(os.path.join(HERE, "classic.json"), classic_screen())
    write(os.path.join(HERE, "shop.json"), shop())
    write(os.path.join(HERE, "selection.json"), mission_canvas())
    privacy, exitp, rate = dialogs()
    objects = [
        {"name": "Main Camera", "tag": "MainCamera", "components": [{"kind": "Camera"}]},
        {"name": "ButtonClickSound", "components": [{"kind": "AudioSource", "fields": {
            "playOnAwake": False, "clip": {"name": "click", "length": 0.2}}}]},
        {"name": "Game Music", "components": [{"kind": "AudioSource", "fields": {
            "loop": True, "clip": {"name": "menu theme", "length": 120}}}]},
        {"name": "MenuLoader", "components": [{"kind": "SceneLoader", "fields": {
            "loadingScreen": "MenuLoader/Screen", "progressBar": "MenuLoader/Screen/Bar:Image", "minimumSeconds": 1}}],
         "children": [{"name": "Screen", "active": False, "children": [
             {"name": "Bar", "components": [{"kind": "Image", "fields": {"fillAmount": 0}}]}]}]},
        controller("Menu Controller", "Levels"),
        controller("Forest Menu Controller", "Forest"),
        controller("Classic Menu Controller", "Classic"),
        {"name": "Mission Menu Controller", "components": [{"kind": "MMainMenu", "fields": {
            "menuCanvasGroup": "Canvas/Main:CanvasGroup", "LevelSelctionCanvasGroup": "Canvas/Selection:CanvasGroup",
            "modeSelector": "Canvas/Selection/ModeFrame", "modeSelectionNextButton": "Canvas/Selection/Missions",
            "earningText": "Canvas/Selection/Earning:Text"}},
            # The island plays a mission only when this menu's PLAY says so; each visit here
            # starts from the hunt levels again.
            {"kind": "MIslandMode", "fields": {"forgetChoice": True}}]},
        {"name": "Rating", "components": [
            {"kind": "RatingPrompt", "fields": {"prompt": "Canvas/RateUs", "firstPromptAt": 3, "promptEvery": 5}},
            {"kind": "RatingManager", "fields": {"rateGame": "Rating:RatingPrompt"}}]},
        {"name": "Canvas", "children": [
            main_ref,
            {"include": "../menu/levels.json", "name": "Levels"},
            {"include": "../menu/forest.json", "name": "Forest"},
            {"include": "../menu/classic.json", "name": "Classic"},
            {"include": "../menu/shop.json", "name": "Shop"},
            {"include": "../menu/selection.json", "name": "Selection"},
            privacy, exitp, rate,
            loading_overlay(),
        ]},
    ]
    write(os.path.join(SCENES, "mainmenu.json"), {
        "comment": "The main menu. Written by content/menu/generate.py: change it there. The hunt menu's controllers (one per level screen), the mission menu's, the rating prompt, the loader; the canvas with the main panel, the three level screens, the rifle shop, the mission selection, the privacy, exit and rate dialogs and the island load's overlay.",
        "objects": objects})


if __name__ == "__main__":
    pieces()
    scene()
