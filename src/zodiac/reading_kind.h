#pragma once

namespace zodiquill {

// The two readings the program gives; each has its result screen and report.
enum class ReadingKind { Chinese, Star };

} // namespace zodiquill
