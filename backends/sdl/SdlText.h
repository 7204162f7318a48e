#pragma once
// Text pictures through SDL2_ttf, for windows and headless runs alike (no display needed).

// Installs the SDL2_ttf font renderer for every label; safe to call more than once.
void installSdlText();
