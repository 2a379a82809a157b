// TEMPORARY: the conversion tests replace this file.
#include <gtest/gtest.h>
