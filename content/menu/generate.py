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
# The mission rifle panel's own line: its rifles are bought and owned apart from the hunt shop's
# (the panel keeps ownership under each rifle's name), so they carry their own names and
# prices. Rifle i of either line is the island rig's rifle i; the stats are that rifle's.
MISSION_RIFLES = [
    ("Scout", 0, 0.35, 0.40, 0.45),
    ("Vanguard", 12000, 0.55, 0.50, 0.55),
    ("Sentinel", 18000, 0.45, 0.65, 0.60),
    ("Falcon", 24000, 0.70, 0.60, 0.65),
    ("Titan", 32000, 0.60, 0.80, 0.75),
    ("Phantom", 45000, 0.50, 1.00, 0.95),
]
LEVELS = 60
SHOP = "Canvas/Shop"
MISSIONS = 10
DAYS = 30


# The colour theme (RGBA). Light text on the dark panels, buttons and plates, every pair well
# above 4.5:1; no dark text on a light colour, which would fall below the floor while a panel
# fades (the main panel and the mission screen fade into each other). The day cells take the
# calendar's tints (green for the day to claim, white once claimed) round their day's plate.
PANEL = [0.035, 0.05, 0.04, 1]          # full-screen panels: opaque, nothing reads through
BACKDROP = [0, 0, 0, 0.75]              # behind a dialog: the screen beneath dimmed
BOX = [0.09, 0.12, 0.10, 1]             # a dialog's box, the calendar and settings boxes
INK = [0.96, 0.95, 0.90, 1]             # text on the dark colours
BUTTON = [0.16, 0.26, 0.20, 1]          # an ordinary button
MAIN_BUTTON = [0.60, 0.34, 0.04, 1]     # the button that moves the player on (PLAY, START, CLAIM)
DAY = [0.30, 0.33, 0.30, 1]             # a day cell not yet tinted (the calendar tints green and white)
LOCK_PLATE = [0.01, 0.01, 0.01, 1]      # the strip a lock or claimed mark is written on
HIGHLIGHT = [1.0, 0.85, 0.1, 1]         # the selected level's frame
BAR = [0.85, 0.55, 0.12, 1]             # filled bars
TRACK = [0.2, 0.22, 0.2, 1]             # a bar's empty track

# Text alignments (engine/ui/Text.h order).
UPPER_CENTER, MIDDLE_LEFT, MIDDLE_CENTER = 1, 3, 4


def rect(x=0, y=0, w=100, h=100, stretch=False):
    if stretch:
        return {"kind": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"kind": "RectTransform", "fields": {"anchoredPosition": [x, y], "sizeDelta": [w, h]}}


def text(value="", size=24, color=None, align=MIDDLE_CENTER):
    return {"kind": "Text", "fields": {"text": value, "fontSize": size, "color": color or INK, "alignment": align}}


def image(fill=None, raycast=True, color=None, role=None):
    fields = {}
    if role is not None:
        fields["role"] = role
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


def button(name, x, y, label, bindings, w=200, h=60, active=True, interactable=True, extra=None, children=None,
           main=False, size=24):
    comps = [rect(x, y, w, h), image(color=MAIN_BUTTON if main else BUTTON),
             text(label, size)]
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


def label(name, x, y, value="", w=400, h=40, size=24, active=True, color=None, align=MIDDLE_CENTER):
    o = {"name": name, "components": [rect(x, y, w, h), text(value, size, color, align)]}
    if not active:
        o["active"] = False
    return o


def plate(name, x, y, w, h, value, size=13, active=True):
    """A dark strip with a short line on it: a lock mark, a claimed mark."""
    o = {"name": name, "components": [rect(x, y, w, h), image(raycast=False, color=LOCK_PLATE),
                                      text(value, size)]}
    if not active:
        o["active"] = False
    return o


def edge(name, anchor_min, anchor_max, size, pos, color):
    return {"name": name, "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": anchor_min, "anchorMax": anchor_max,
                                             "sizeDelta": size, "anchoredPosition": pos}},
        image(raycast=False, color=color)]}


def outline(thickness=4, color=None):
    """Four bars along the edges of the parent: a frame that leaves what it frames readable."""
    c, t = color or HIGHLIGHT, thickness
    return [edge("Top", [0, 1], [1, 1], [0, t], [0, -t / 2], c),
            edge("Bottom", [0, 0], [1, 0], [0, t], [0, t / 2], c),
            edge("Left", [0, 0], [0, 1], [t, 0], [t / 2, 0], c),
            edge("Right", [1, 0], [1, 1], [t, 0], [-t / 2, 0], c)]


def upper_label(value, size, strip, plate=None, inset=6):
    """A button's label in the part of the button above its bottom strip (a lock or claimed
    mark), so that at any text size the strip never covers it; with `plate`, on a plate of
    that colour (the cell's own colour shows round it)."""
    comps = [{"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                  "sizeDelta": [-inset, -(strip + 4)],
                                                  "anchoredPosition": [0, strip / 2 + 1]}}]
    if plate is not None:
        comps.append(image(raycast=False, color=plate))
    return {"name": "Label", "components": comps + [text(value, size)]}


def bottom_strip(name, value, h=18, size=13, active=True):
    """A dark strip along the bottom of the parent with a short line: a lock or claimed mark."""
    o = {"name": name, "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [-6, h],
                                             "anchoredPosition": [0, h / 2 + 3]}},
        image(raycast=False, color=LOCK_PLATE), text(value, size)]}
    if not active:
        o["active"] = False
    return o


def panel(name, children, components=None, active=True, shield=True):
    comps = [rect(stretch=True)]
    if shield:
        comps.append(image(color=PANEL))
    comps += components or []
    o = {"name": name, "components": comps, "children": children}
    if not active:
        o["active"] = False
    return o


def dialog(name, w, h, children, components=None):
    """A modal dialog: a full-screen backdrop that dims and shields the screen beneath, and the
    dialog's box in the middle with its children."""
    return {"name": name, "active": False,
            "components": [rect(stretch=True), image(color=BACKDROP, role="backdrop"),
                           {"kind": "CanvasGroup", "fields": {"modal": True}}] + (components or []),
            "children": [{"name": "Box", "components": [rect(0, 0, w, h), image(raycast=False, color=BOX)]}]
            + children}


def write(path, doc):
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


MODE_FRAME = {"name": "Frame", "components": [rect(stretch=True)], "children": outline(2, [0.5, 0.55, 0.5, 1])}

MISSION_LOCK = bottom_strip("Lock", "LOCKED", h=20, size=14)

DAY_CLAIMED = bottom_strip("Claimed", "CLAIMED", h=17, size=12, active=False)

LEVEL_CHILDREN = [
    {"name": "Frame", "active": False, "components": [rect(stretch=True)], "children": outline()},
    bottom_strip("Lock", "LOCKED"),
    {"name": "Open", "active": False, "components": [
        {"kind": "RectTransform", "fields": {"anchorMin": [0.25, 0], "anchorMax": [0.75, 0],
                                             "sizeDelta": [0, 6], "anchoredPosition": [0, 9]}},
        image(raycast=False, color=[0.3, 0.85, 0.4, 1])]},
]

RIFLE_CARD_CHILDREN = [
    {"name": "Picture", "components": [rect(0, 25, 360, 100)], "children": [
        {"name": "Stock", "components": [rect(-130, -12, 100, 36), image(raycast=False, color=[0.45, 0.3, 0.18, 1])]},
        {"name": "Body", "components": [rect(-40, 0, 100, 24), image(raycast=False, color=[0.55, 0.57, 0.6, 1])]},
        {"name": "Barrel", "components": [rect(90, 4, 200, 8), image(raycast=False, color=[0.55, 0.57, 0.6, 1])]},
        {"name": "Scope", "components": [rect(-20, 26, 110, 16), image(raycast=False, color=[0.3, 0.32, 0.35, 1])]},
    ]},
    {"name": "Frame", "components": [rect(stretch=True)], "children": outline(2, [0.5, 0.55, 0.5, 1])},
]


# ---- pieces written once -------------------------------------------------------------------

def pieces():
    write(os.path.join(HERE, "levelbutton.json"), {
        "comment": "A level button: child 0 the highlight frame (four bars round the cell), child 1 the lock marker (a LOCKED strip along the bottom), child 2 the open marker (a green bar). Each use writes its own position, SelectLevel binding and, as child 3 above the strip, its number.",
        "name": "Level",
        "children": LEVEL_CHILDREN})
    write(os.path.join(HERE, "daycell.json"), {
        "comment": "A day of the calendar: the cell carries the tinted image, its child 0 the claimed mark (a CLAIMED strip along the bottom). Each use writes its position and, as child 1 above the strip, its day line.",
        "name": "Day",
        "children": [DAY_CLAIMED]})
    write(os.path.join(HERE, "riflecard.json"), {
        "comment": "A rifle as the menus show it: its picture (a stock, a body, a barrel and a scope drawn as bars) and a frame. Each use writes its name, position, its name line (child Name) and, in the mission rifle panel, its GunStats.",
        "name": "Rifle",
        "active": False,
        "children": RIFLE_CARD_CHILDREN})
    write(os.path.join(HERE, "missionbutton.json"), {
        "comment": "A mission button with its lock marker (child 0: a LOCKED strip along the bottom), locked until the mission selection opens it. Each use writes its position, SelectMission binding and, as child 1 above the strip, MISSION n.",
        "name": "Mission",
        "children": [MISSION_LOCK]})
    write(os.path.join(HERE, "modecard.json"), {
        "comment": "A mode card of the main panel: child 0 the lock veil (LockVeil: while it is shown the card takes no press), child 1 the frame, child 2 the LOCKED strip, child 3 (written by each use) its title above the strip; the mode selection hides children 0 and 2 once the hunt progress opens the mode.",
        "name": "Mode",
        "children": [
            {"name": "Veil", "components": [rect(stretch=True), {"kind": "LockVeil"}]},
            MODE_FRAME,
            bottom_strip("Locked", "LOCKED", h=20, size=14),
        ]})


def rifle_card(name, x, y, w, h, colour, size, extra=None):
    """A rifle card of one use: the piece's picture and frame, and its name in a line of its own
    along the bottom (a text over the whole card would lie under the picture)."""
    return {"include": "riflecard.json", "name": name,
            "components": [rect(x, y, w, h), image(raycast=False, color=colour)] + (extra or []),
            "children": RIFLE_CARD_CHILDREN + [
                {"name": "Name", "components": [
                    {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0],
                                                         "sizeDelta": [-20, size + 14],
                                                         "anchoredPosition": [0, (size + 14) / 2 + 6]}},
                    text(name.upper(), size)]}]}


def level_button(screen, n, x, y, w=90, h=60):
    return {"include": "levelbutton.json", "name": "Level%d" % n,
            "children": LEVEL_CHILDREN + [upper_label(str(n + 1), 22, 20)],
            "components": [rect(x, y, w, h), image(color=BUTTON),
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
    # The first modes are open from the start: their veil and line are written hidden.
    veil = {"name": "Veil", "components": [rect(stretch=True), {"kind": "LockVeil"}]}
    locked = bottom_strip("Locked", "LOCKED", h=20, size=14)
    if always_open:
        veil["active"] = False
        locked["active"] = False
    return {"include": "modecard.json", "name": name,
            "components": [rect(x, y, 260, 66), image(color=BUTTON),
                           {"kind": "Button", "fields": {"onClick": bindings}}],
            "children": [veil, MODE_FRAME, locked, upper_label(title, 24, 20)]}


def calendar():
    cells = []
    for d in range(DAYS):
        day = d + 1
        coins = -(-day // 3) * 100  # the calendar pays 100 x day / 3, rounded up
        cells.append({"include": "daycell.json", "name": "Day%d" % day,
                      "components": [rect(-250 + 100 * (d % 6), 150 - 60 * (d // 6), 94, 56),
                                     image(raycast=False, color=DAY)],
                      "children": [DAY_CLAIMED, upper_label("DAY %d\n%d" % (day, coins), 15, 17, plate=LOCK_PLATE, inset=14)]})
    fields = {"claimbtn": "Canvas/Main/Calendar/ClaimArea/Bar/Claim",
              "rewardText": "Canvas/Main/Calendar/RewardText"}
    for d in range(1, DAYS + 1):
        fields["d%dclaimed" % d] = "Canvas/Main/Calendar/Days/Day%d/Claimed" % d
    claim = button("Claim", 0, 0, "CLAIM", [bind("Canvas/Main/Calendar", "Getreward"),
                                            bind("Canvas/Main/Calendar", "ClaimTime")],
                   w=180, h=48, active=False, main=True)
    return {"name": "Calendar",
            "components": [rect(0, 5, 640, 470), image(raycast=False, color=BOX),
                           {"kind": "Mydailyreward", "fields": fields},
                           {"kind": "rewardtimecalculator", "fields": {
                               "claimbtn": "Canvas/Main/Calendar/ClaimArea/Bar/Claim",
                               "RewardPanel": "Canvas/Main/Calendar",
                               "timecalculator": "Canvas/Main/Calendar/Countdown:Text"}},
                           # A wait that ended in an earlier opening leaves a day to claim with
                           # nothing showing the button: this shows it whenever the calendar opens.
                           {"kind": "ClaimOpening", "fields": {"claimbtn": "Canvas/Main/Calendar/ClaimArea/Bar/Claim"}}],
            "children": [
                label("Title", 0, 205, "DAILY REWARD", w=400, h=40, size=28),
                {"name": "Days", "components": [rect(stretch=True)], "children": cells},
                # The claim area stays shown: the end of a wait shows only the button, so an area
                # hidden here would keep the button out of reach once a later opening waits.
                {"name": "ClaimArea", "components": [rect(0, -153, 300, 50)],
                 "children": [{"name": "Bar", "components": [rect(stretch=True)], "children": [claim]}]},
                label("Countdown", -165, -200, "", w=290, h=34, size=20),
                label("RewardText", 150, -200, "", w=320, h=34, size=18),
            ]}


def settings():
    """The settings: quality, the player's look and text options (saved), sound and music."""
    here = "Canvas/Main/Settings"

    def slider(name, y, low, high, value, op):
        return {"name": name, "components": [rect(0, y, 230, 44), {"kind": "Slider", "fields": {
            "minValue": low, "maxValue": high, "value": value, "onValueChanged": [bind(here, op)]}}]}

    return {"name": "Settings", "components": [rect(505, 183, 260, 340), image(raycast=False, color=BOX),
                                               {"kind": "SettingPanel", "fields": {
        "MySLider": here + "/Quality", "SensitivitySlider": here + "/Sensitivity",
        "TextSizeSlider": here + "/TextSize", "InvertText": here + "/Invert:Text"}}], "children": [
        label("QualityLabel", 0, 152, "QUALITY", w=230, h=22, size=16),
        slider("Quality", 120, 0, 3, 3, "QualityFun"),
        label("SensitivityLabel", 0, 86, "LOOK SENSITIVITY", w=230, h=22, size=16),
        slider("Sensitivity", 54, 0.2, 3, 1, "SensitivityFun"),
        label("TextSizeLabel", 0, 20, "TEXT SIZE", w=230, h=22, size=16),
        slider("TextSize", -12, 0.75, 2, 1, "TextSizeFun"),
        button("Sound", -60, -70, "SOUND", [bind(here, "Soundfun")], w=112, h=44, size=20),
        button("Music", 60, -70, "MUSIC", [bind(here, "Musicfun")], w=112, h=44, size=20),
        button("Invert", 0, -130, "INVERT LOOK: OFF", [bind(here, "InvertFun")], w=232, h=44, size=18),
    ]}


def main_panel():
    hunt = "Menu Controller"
    main = "Canvas/Main"
    return {"include": "../menu/mainpanel.json", "name": "Main"}, {
        "comment": "The main panel: coin line, mode cards (the hunt levels and the missions always open; the environment levels and the boss hunts from hunt progress 6, the classic levels from 10), continue, new game and reset, the calendar, settings, free coins, and rate, more games, privacy, exit and the journal. The ads strip (test buttons for the ads and a test scene) shows only with --developer.",
        "name": "Main",
        "components": [rect(stretch=True), image(color=PANEL), {"kind": "CanvasGroup"},
                       {"kind": "ModeSelection_GZ1", "fields": {"levelsContent": [
                           main + "/Modes/Hunt", main + "/Modes/Forest", main + "/Modes/Classic",
                           main + "/Modes/Boss"]}}],
        "children": [
            label("Title", 0, 328, "SNIPER HUNT", w=400, h=48, size=40),
            label("Cash", -470, 328, "", w=260, h=40, size=28, align=MIDDLE_LEFT),
            {"name": "Modes", "components": [rect(stretch=True)], "children": [
                mode_card("Hunt", -470, 240, "HUNT", [bind(hunt, "OnPlayButtonClicked")], always_open=True),
                mode_card("Forest", -470, 164, "ENVIRONMENTS", [bind("Forest Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Classic", -470, 88, "CLASSIC", [bind("Classic Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Boss", -470, 12, "BOSS HUNTS", [bind("Forest Menu Controller", "OnPlayButtonClicked")]),
                mode_card("Missions", -470, -64, "MISSIONS", [bind("Mission Menu Controller", "GoToModeSelection")],
                          always_open=True),
            ]},
            button("Continue", -470, -140, "CONTINUE", [bind(hunt, "OnClickContinue")], w=240, h=48),
            button("NewGame", -470, -196, "NEW GAME", [bind(hunt, "OnClickNewGame")], w=240, h=48),
            button("Reset", -470, -252, "RESET", [bind(hunt, "OnReset")], w=240, h=48),
            calendar(),
            settings(),
            button("FreeCoins", 505, -30, "FREE COINS", [bind("Canvas/Main/FreeCoins", "OnShowRewardedVideo")],
                   w=240, h=48, extra=[{"kind": "RewardedVideo"}], main=True),
            {"name": "Ads", "components": [rect(505, -178, 250, 230), image(raycast=False, color=BOX),
                                           {"kind": "AdsMainMenu", "fields": {
                "rewardedText": "Canvas/Main/Ads/RewardedText:Text"}}, {"kind": "DeveloperOnly"}], "children": [
                button("Interstitial", 0, 88, "AD", [bind("Canvas/Main/Ads", "ShowInter")], w=210, h=44, size=18),
                button("Banner", 0, 40, "BANNER", [bind("Canvas/Main/Ads", "ShowBanner")], w=210, h=44, size=18),
                button("Rewarded", 0, -8, "WATCH VIDEO", [bind("Canvas/Main/Ads", "ShowRewarded")], w=210, h=44, size=18),
                button("TestScene", 0, -56, "TEST SCENE", [bind("Canvas/Main/Ads", "LoadNextScene")], w=210, h=44, size=18),
                label("RewardedText", 0, -95, "", w=240, h=24, size=14),
            ]},
            button("Rate", -240, -322, "RATE", [bind(hunt, "OnRateButtonClicked")], w=150, h=48),
            button("More", -80, -322, "MORE GAMES", [bind(hunt, "OnMoreButtonClicked")], w=150, h=48, size=20),
            button("PrivacyButton", 80, -322, "PRIVACY", [bind(hunt, "OnClickPrivacy")], w=150, h=48),
            button("ExitButton", 240, -322, "EXIT", [bind(hunt, "OnExit")], w=150, h=48),
            button("JournalButton", 400, -322, "JOURNAL", [bind("Canvas/Journal", "Open")], w=150, h=48),
        ]}


# ---- dialogs ---------------------------------------------------------------------------------

def dialogs():
    hunt = "Menu Controller"
    privacy = dialog("Privacy", 760, 300, [
        label("Text", 0, 50, "We keep your progress on this device only.", w=700, h=60, size=26),
        button("Cross", 0, -80, "CLOSE", [bind(hunt, "OnClickCross")], main=True),
    ])
    exitp = dialog("Exit", 760, 300, [
        label("Question", 0, 60, "Do you want to leave the hunt?", w=700, h=50, size=32),
        button("Yes", -140, -50, "YES", [bind(hunt, "OnClickYes")]),
        button("No", 140, -50, "NO", [bind(hunt, "OnClickNo")], main=True),
    ])
    rate = dialog("RateUs", 760, 300, [
        label("Question", 0, 60, "Enjoying the hunt? Rate us!", w=700, h=50, size=32),
        button("RateNow", -140, -50, "RATE NOW", [bind("Canvas/RateUs", "RateUs")], main=True),
        button("Later", 140, -50, "LATER", [bind("Rating", "Dismiss")]),
    ], components=[{"kind": "RateUsDialog"}])
    return privacy, exitp, rate


def journal_dialog():
    """The JOURNAL dialog: the player's record from the save, filled in as it opens."""
    here = "Canvas/Journal"
    return dialog("Journal", 900, 500, [
        label("Title", 0, 205, "HUNTING JOURNAL", w=600, h=50, size=34),
        label("Record", -200, 10, "", w=440, h=300, size=22, align=MIDDLE_LEFT),
        label("KillsTitle", 250, 150, "KILLS", w=300, h=32, size=24),
        label("Kills", 250, -10, "", w=300, h=280, size=20),
        button("Close", 0, -200, "CLOSE", [bind(here, "Close")], main=True),
    ], components=[{"kind": "JournalScreen", "fields": {
        "Record": here + "/Record:Text", "Kills": here + "/Kills:Text"}}])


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
                label("Title", 0, 322, "SELECT LEVEL", w=500, h=48, size=34),
                {"name": "Grid", "components": [rect(stretch=True)],
                 "children": grid_levels(root, 0, LEVELS, 10, -495, 250, 110, 76)},
                label("Objective", 0, -230, "", w=800, h=44, size=28),
                button("Back", -500, -310, "BACK", [bind("Menu Controller", "OnBackToMain")], active=False),
                button("Start", 480, -310, "START", [bind(root, "Select_Env"), bind(SHOP, "Cover")], active=False,
                       main=True),
                {"name": "Scroll", "components": [rect(620, 0, 12, 560), image(raycast=False, color=TRACK)]},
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
    border = [{"name": "Border", "active": False, "components": [rect(stretch=True)], "children": outline()}]

    def choice(name, x, title, op):
        return button(name, x, 0, title, [bind(root, op)], w=140, h=50, children=border, size=22)

    groups = []
    for g in range(3):
        groups.append({"name": "Group%d" % (g + 1), "components": [rect(-420 + 420 * g, 40, 400, 300)],
                       "children": grid_levels(root, 20 * g, 20, 5, -160, 105, 80, 62, 70, 50)})
    return {"comment": "The environment levels on \"Unlocked1\": forest, snow and desert, easy or boss (snow, desert and boss open at hunt progress 6), the sixty levels in three groups of twenty.",
            **panel("Forest", [
                label("Title", 0, 326, "CHOOSE YOUR HUNT", w=500, h=44, size=30),
                {"name": "Environment", "components": [rect(-260, 270, 480, 60)], "children": [
                    choice("ForestButton", -160, "FOREST", "Environmen_SelForest"),
                    choice("SnowButton", 0, "SNOW", "Environmen_SelSnow"),
                    choice("DesertButton", 160, "DESERT", "Desert_Selection")]},
                {"name": "Difficulty", "components": [rect(300, 270, 320, 60)], "children": [
                    choice("EasyButton", -80, "EASY", "onEasyButton"),
                    choice("BossButton", 80, "BOSS", "onBossButton")]},
                label("Alert1", 0, 215, "Snow opens at level 7", w=500, active=False, color=HIGHLIGHT),
                label("Alert2", 0, 215, "Desert opens at level 7", w=500, active=False, color=HIGHLIGHT),
                label("Alert3", 0, 215, "Boss hunts open at level 7", w=500, active=False, color=HIGHLIGHT),
                *groups,
                label("Objective", 0, -200, "", w=800, h=44, size=28),
                button("Back", -500, -310, "BACK", [bind("Forest Menu Controller", "OnBackToMain")], active=False),
                button("Rifles", 160, -310, "RIFLES", [bind(root, "Select_Env"), bind(SHOP, "Cover")], active=False),
                button("BossRifles", -160, -310, "BOSS RIFLES", [bind(root, "Select_Env"), bind(SHOP, "Cover")],
                       active=False),
                button("Start", 480, -310, "START", [bind(root, "Start_Game")], active=False, main=True),
            ], components=[{"kind": "LevelSelection1_GZ1", "fields": fields}], active=False)}


def classic_screen():
    root = "Canvas/Classic"
    fields = common_level_fields(root, level_paths(root + "/Grid"))
    return {"comment": "The classic levels on \"Unlocked2\": forest or open ground, all sixty levels.",
            **panel("Classic", [
                label("Title", 0, 322, "CLASSIC HUNT", w=500, h=48, size=34),
                button("ForestGround", -120, 266, "FOREST", [bind(root, "Environmen_Sel", True)], w=190, h=44, size=20),
                button("OpenGround", 120, 266, "OPEN GROUND", [bind(root, "Environmen_Sel", False)], w=190, h=44,
                       size=20),
                {"name": "Grid", "components": [rect(stretch=True)],
                 "children": grid_levels(root, 0, LEVELS, 10, -495, 200, 110, 70)},
                label("Objective", 0, -240, "", w=800, h=44, size=28),
                button("Back", -500, -310, "BACK", [bind("Classic Menu Controller", "OnBackToMain")], active=False),
                button("Start", 480, -310, "START", [bind(root, "Select_Env"), bind(SHOP, "Cover")], active=False,
                       main=True),
            ], components=[{"kind": "LevelSelection2_GZ1", "fields": fields}], active=False)}


# ---- the rifle shop of the hunt levels -------------------------------------------------------

def shop():
    root = SHOP
    models = []
    stats = []
    for i, (name, price, rate, rng, acc) in enumerate(RIFLES):
        models.append(rifle_card(name, 0, 120, 520, 210, BOX, 30))
        stats.append(label("Stats%d" % i, 0, -26, "%s   fire rate %d   range %d   accuracy %d" % (
            name, round(rate * 100), round(rng * 100), round(acc * 100)), w=900, h=36, size=22, active=False))
    fields = {"GunsPrefebs": root + "/Models", "Gun_Model": [root + "/Models/" + r[0] for r in RIFLES],
              "Gun_Specification": [root + "/Stats%d" % i for i in range(len(RIFLES))],
              "GunsBuy": root + "/Buy", "Selectbtn": root + "/Select", "LockImage": root + "/Lock",
              "PurchasedText": root + "/Purchased", "LowCashText": root + "/LowCash",
              "cash": root + "/ShopCash:Text", "CashRequired": root + "/Lock/Price:Text",
              "Prices": [r[1] for r in RIFLES],
              "PriceTexts": ["" if r[1] == 0 else "${:,}".format(r[1]) for r in RIFLES]}
    # The price is written inside the lock marker: an owned rifle hides the lock and its price
    # with it (the arrows' owned state leaves the last price text standing). Rifles are chosen
    # with the arrows only: a direct pick switches the stats panel but not the picture, so
    # the next arrow step would show two rifles at once.
    lock = {"name": "Lock", "active": False,
            "components": [rect(0, -100, 420, 84), image(raycast=False, color=LOCK_PLATE),
                           text("LOCKED", 20, align=UPPER_CENTER)],
            "children": [label("Price", 0, -14, "", w=400, h=40, size=28, color=HIGHLIGHT)]}
    return {"comment": "The rifle shop of the hunt levels: six rifles with their prices and price texts, the arrows, buy, back to the level screen it covers, and play with the rifle shown.",
            **panel("Shop", [
                label("Title", 0, 322, "RIFLES", w=400, h=48, size=34),
                label("ShopCash", -470, 322, "", w=260, h=40, size=28, align=MIDDLE_LEFT),
                {"name": "Models", "active": False, "components": [rect(stretch=True)], "children": models},
                *stats,
                button("Previous", -340, 120, "<", [bind(root, "PreviousModleBtn")], w=80, h=80, size=36),
                button("Next", 340, 120, ">", [bind(root, "NextModleBtn")], w=80, h=80, size=36),
                lock,
                label("Purchased", 0, -180, "Rifle purchased!", w=500, active=False, color=HIGHLIGHT),
                label("LowCash", 0, -180, "Not enough coins", w=500, active=False, color=HIGHLIGHT),
                button("Back", -500, -310, "BACK", [bind(root, "Back")]),
                button("Buy", -150, -290, "BUY", [bind(root, "buy_Guns")], active=False),
                button("Select", 150, -290, "PLAY", [bind("Menu Controller", "OnOK")], main=True),
            ], components=[{"kind": "Guns_Selection_GZ1", "fields": fields},
                           {"kind": "ReturnPanel", "fields": {
                               "covers": ["Canvas/Levels", "Canvas/Forest", "Canvas/Classic"]}}], active=False)}


# ---- the mission menu: mode choice, mission list, rifle panel -----------------------------------

def mission_canvas():
    root = "Canvas/Selection"
    missions = []
    for m in range(MISSIONS):
        missions.append({"include": "missionbutton.json", "name": "Mission%d" % (m + 1),
                         "children": [MISSION_LOCK, upper_label("MISSION %d" % (m + 1), 17, 20)],
                         "components": [rect(-560 + 135 * (m % 5), 90 - 100 * (m // 5), 126, 84),
                                        image(color=BUTTON),
                                        {"kind": "Button", "fields": {"interactable": False, "onClick": [
                                            bind(root + "/Missions", "SelectMission", m)]}}]})
    mlist = root + "/Missions"
    rifles = []
    for i, (name, price, rate, rng, acc) in enumerate(MISSION_RIFLES):
        rifles.append(rifle_card(name, 0, 140, 420, 170, PANEL, 26, [
            {"kind": "GunStats", "fields": {"price": price, "fireRate": rate, "range": rng, "accuracy": acc}}]))
    rp = root + "/RiflePanel"

    def bar(name, y):
        return [{"name": name + "Track", "components": [rect(60, y, 240, 20), image(raycast=False, color=TRACK)]},
                {"name": name, "components": [rect(60, y, 240, 20), image(fill=0, raycast=False, color=BAR)]}]

    panel_fields = {"guns": [rp + "/View/" + r[0] for r in MISSION_RIFLES],
                    "priceText": rp + "/Price:Text", "earningText": rp + "/Earning:Text",
                    "fireRateBar": rp + "/FireRate:Image", "rangeBar": rp + "/Range:Image",
                    "accuracyBar": rp + "/Accuracy:Image", "fadedImage": rp + "/Fade:Image",
                    "lockImage": rp + "/Lock", "startButton": rp + "/Play", "buyButton": rp + "/Buy",
                    "gunViewObject": rp + "/View"}
    rifle_panel = {"name": "RiflePanel", "active": False,
                   "components": [rect(360, -10, 520, 600), image(raycast=False, color=BOX),
                                  {"kind": "GunSelectionPanel", "fields": panel_fields}],
                   "children": [
                       label("Earning", 130, 270, "", w=220, h=36, size=26),
                       {"name": "View", "active": False, "components": [rect(stretch=True)], "children": rifles},
                       button("Previous", -228, 140, "<", [bind(rp, "PerviousGun")], w=56, h=70, size=32),
                       button("Next", 228, 140, ">", [bind(rp, "NextGun")], w=56, h=70, size=32),
                       plate("Lock", -130, 270, 160, 34, "LOCKED", size=20),
                       label("FireRateLabel", -150, 10, "FIRE RATE", w=150, h=26, size=18), *bar("FireRate", 10),
                       label("RangeLabel", -150, -30, "RANGE", w=150, h=26, size=18), *bar("Range", -30),
                       label("AccuracyLabel", -150, -70, "ACCURACY", w=150, h=26, size=18), *bar("Accuracy", -70),
                       label("Price", 0, -125, "", w=440, h=40, size=26),
                       button("Buy", -120, -220, "BUY", [bind(rp, "BuyGun")], w=180),
                       button("Play", 120, -220, "PLAY", [bind("Mission Menu Controller", "ChooseMissions"),
                                                          bind(rp, "StartGame")], w=180, main=True),
                       {"name": "Fade", "active": False,
                        "components": [rect(stretch=True), image(raycast=False, color=[0, 0, 0, 1])]},
                   ]}
    menu = "Mission Menu Controller"
    return {"comment": "The mission menu's selection canvas: the coin line, the mode choice, the ten missions with their locks and the rifle panel, which opens once a mission is picked; back to the main panel, rate, more games and exit.",
            "name": "Selection", "active": False,
            "components": [rect(stretch=True), image(color=PANEL),
                           {"kind": "CanvasGroup", "fields": {"alpha": 0}}],
            "children": [
                label("Title", 0, 322, "MISSIONS", w=400, h=48, size=34),
                label("Earning", -470, 322, "", w=260, h=40, size=28, align=MIDDLE_LEFT),
                button("Career", -430, 240, "CAREER", [bind(menu, "SelectMode", 0)], w=220, h=50),
                {"name": "ModeFrame", "active": False, "components": [rect(-430, 240, 232, 62)],
                 "children": outline()},
                {"name": "Missions", "active": False,
                 "components": [rect(stretch=True), {"kind": "MMissionSelection", "fields": {
                     "missionsButtons": [mlist + "/Mission%d:Button" % (m + 1) for m in range(MISSIONS)],
                     "locks": [mlist + "/Mission%d/Lock" % (m + 1) for m in range(MISSIONS)],
                     "selector": mlist + "/Selector:RectTransform",
                     "startButton": rp}}],
                 "children": missions + [{"name": "Selector", "active": False,
                                          "components": [rect(0, 0, 126, 84)], "children": outline()}]},
                rifle_panel,
                button("Back", -500, -310, "BACK", [bind(menu, "GoBackToMainMenu")]),
                button("Rate", -300, -310, "RATE", [bind(menu, "RateUS")], w=150, h=48),
                button("More", -140, -310, "MORE GAMES", [bind(menu, "MoreApps")], w=150, h=48, size=20),
                button("Exit", 20, -310, "EXIT", [bind(menu, "ExitGame")], w=150, h=48),
            ]}


def loading_overlay():
    return {"comment": "The island load's overlay: the bar fills by 0.002 a frame over its track and the line under it shows its percentage.",
            **panel("Loading", [
                label("Title", 0, 80, "LOADING", w=400, h=50, size=40),
                {"name": "Track", "components": [rect(0, 0, 808, 38), image(raycast=False, color=TRACK)]},
                {"name": "Bar", "components": [rect(0, 0, 800, 30), image(fill=0, raycast=False, color=BAR)]},
                label("Percent", 0, -60, "", w=300, h=50, size=30),
            ], active=False)}


def loader_screen():
    """The scene loader's screen (the first scene's loader, kept across loads, and the menu's):
    an opaque panel with LOADING and the bar over its track."""
    return {"name": "Screen", "active": False, "components": [rect(stretch=True), image(color=PANEL)], "children": [
        label("Title", 0, 60, "LOADING", w=400, h=50, size=40),
        {"name": "Track", "components": [rect(0, 0, 808, 38), image(raycast=False, color=TRACK)]},
        {"name": "Bar", "components": [rect(0, 0, 800, 30), image(fill=0, raycast=False, color=BAR)]},
    ]}


def start_scene():
    write(os.path.join(SCENES, "start.json"), {
        "comment": "The first scene: the starter keeps its object across loads and opens the main menu through the scene loader, which keeps itself too. Written by content/menu/generate.py: change it there.",
        "objects": [
            {"name": "Boot", "components": [{"kind": "Starter", "fields": {"sceneName": "DinoMainMenu"}}]},
            {"name": "Loader", "components": [{"kind": "SceneLoader", "fields": {
                "loadingScreen": "Loader/Screen", "progressBar": "Loader/Screen/Bar", "minimumSeconds": 1}}],
             "children": [loader_screen()]},
            # The advertising set-up keeps itself across loads as the starter does. The version
            # check runs once a game: its document's address goes in url (empty: no check);
            # sniper run and play take --version-url in its place.
            {"name": "Ads", "components": [{"kind": "AdManager"}]},
            {"name": "Version Check", "components": [{"kind": "MDownload", "fields": {"url": ""}}]},
            {"name": "Main Camera", "tag": "MainCamera", "components": [{"kind": "Camera"}]},
        ]})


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
         "children": [loader_screen()]},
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
        # Laid out at 1280x720 and scaled to the window (the canvas root's reference size), so
        # full screen and larger windows show the same menu, larger.
        {"name": "Canvas", "components": [
            {"kind": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
                                                 "referenceResolution": [1280, 720]}}], "children": [
            # An opaque ground under every panel: while the main panel and the mission screen
            # fade into each other nothing of the world shows through.
            {"name": "Ground", "components": [rect(stretch=True), image(raycast=False, color=PANEL)]},
            main_ref,
            {"include": "../menu/levels.json", "name": "Levels"},
            {"include": "../menu/forest.json", "name": "Forest"},
            {"include": "../menu/classic.json", "name": "Classic"},
            {"include": "../menu/shop.json", "name": "Shop"},
            {"include": "../menu/selection.json", "name": "Selection"},
            privacy, exitp, rate, journal_dialog(),
            loading_overlay(),
        ]},
    ]
    write(os.path.join(SCENES, "mainmenu.json"), {
        "comment": "The main menu. Written by content/menu/generate.py: change it there. The hunt menu's controllers (one per level screen), the mission menu's, the rating prompt, the loader; the canvas with the main panel, the three level screens, the rifle shop, the mission selection, the privacy, exit, rate and journal dialogs and the island load's overlay.",
        "objects": objects})


if __name__ == "__main__":
    pieces()
    scene()
    start_scene()
