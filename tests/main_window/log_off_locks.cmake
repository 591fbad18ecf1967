# Read by ctest after the discovered tests: the full programme with a log-off
# needs both shared things, and a list cannot pass through test discovery.
set_tests_properties(RunAllLogOffAnsweredYes.RequestsTheLogOffAndStillShowsTheSuccessMessage
                     PROPERTIES RESOURCE_LOCK "services;wineboot.exe")
