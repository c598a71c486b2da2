// The full-screen run's start.
#pragma once

class TForm1;

// Sets up a full-screen run on the form. For now the run ends at once.
void StartFullScreen(TForm1& form);
