#pragma once

// On Windows the program is a GUI program, so that a start from the menu
// opens no console window; a command typed in a console still prints
// there: the program attaches to its parent's console, where there is one,
// and sends standard output and error to it unless they were redirected
// (to a file or a pipe). Does nothing elsewhere.
void attachToParentConsole();
