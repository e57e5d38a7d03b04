#pragma once
// The platform's resources are the catalogue the program carries, below every other folder.

#include "resources/resources.h"
