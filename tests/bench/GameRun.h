#pragma once

// The whole game in a child lumo-bench, drawn for real by one SDL renderer driver on the offscreen video
// driver and played through the test driver's commands, so that its frames and its memory are its own:
//
//   lumo-bench --game windows RENDERER REPORT
//
// opens every home tab and every window of the window map, each from where the game opens it, and notes
// the longest frame of each and the process's peak memory. The player is a returning one at level 45, past
// every feature's unlock, on a Thursday in March, so each window has its content. The report is
// "key value" lines (Child.h).

namespace lumo::bench {

// Answers whether `argv` asks for a game run.
bool IsGameRun(int argc, char** argv);
// Runs it; answers the exit status.
int RunGame(int argc, char** argv);

}  // namespace lumo::bench
