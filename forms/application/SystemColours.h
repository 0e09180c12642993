#pragma once
// The controls in the system's high-contrast colours when the user asks for them.

namespace forms::application {

// Draws every control of the program in the system's colours while the display platform
// says high contrast is on, and in the platform's own style otherwise; follows the system's
// colours as they change.
void drawInSystemColoursWhenAsked();

} // namespace forms::application
