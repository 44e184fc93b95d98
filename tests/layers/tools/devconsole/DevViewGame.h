#pragma once

// A console page that reaches into the level editor.
#include "tools/devconsole/DevView.h"
#include "tools/leveleditor/DevToolEditor.h"
