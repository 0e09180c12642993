#pragma once
// What the forms layer sets up for the whole program before its first window: every
// application-wide event filter, listed in one place, and what the screen readers learn.

namespace forms {

// Once the application exists; the program's start-up calls it, and so do the tests' main.
// More calls change nothing.
void start();

} // namespace forms
