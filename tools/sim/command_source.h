#pragma once
// Moved to the scenario library; kept for the includes that still name it here.
#include "scenario/command_source.h"
