#pragma once

// A window that reaches up to the scene that holds it.
#include "tools/leveleditor/LevelToolSceneLogic.h"
