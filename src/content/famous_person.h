#pragma once

#include <string_view>

namespace zodiquill {

// A well-known person named in a reading. The birth date is kept beside the
// name so that a test can check the person really belongs to the sign.
struct FamousPerson {
    std::string_view name;
    int bornYear;
    int bornMonth;
    int bornDay;
};

} // namespace zodiquill
