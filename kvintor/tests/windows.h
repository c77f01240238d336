#pragma once
// The tests find a run's windows and their controls by name through the suite's own helpers.
#include "common/test_support.h"

using common::testing::window;
