// Stands for a DLL planted beside the program under a name Windows also has.
extern "C" __declspec(dllexport) int TolvaroProbe() { return 42; }
