#pragma once

#include <vevo/testsupport/thrown_text.hpp>

using vevo::testsupport::thrownText;
