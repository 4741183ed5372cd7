#pragma once
// Scene-wide drawing switches the front end reads each frame. Thermal mode turns the fog off
// while it runs. Kept for the run of the game, like the engine's other global switches.
struct RenderSettings {
    static bool fog;  // true
};
