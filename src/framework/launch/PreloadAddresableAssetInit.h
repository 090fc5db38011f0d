#pragma once

// Starts the content system's initialisation once per process, before the first scene loads, and
// marks GlobalVariables::isAdressableInitlized when it has completed, successfully or not.

class PreloadAddresableAssetInit {
public:
    // The launch calls this before it opens the first scene; a second call does nothing.
    static void OnBeforeSplashScreenLoadRuntimeMethod();
    // Forgets that it ran (tests).
    static void ResetForTests();

private:
    static void OnCompleted();
    static inline bool started_ = false;
};
