#pragma once

#include <string>
#include <string_view>

namespace CoreEngine {

/// Turns a pool's source, a JSON object from table name to array of rows, into the bytes of a .dpc file. The
/// same source gives the same bytes.
///
/// Throws FormatError: with line and column for text that is not JSON, and with table, row and member for a
/// value that a pool cannot hold.
std::string CompilePool(std::string_view json);

} // namespace CoreEngine
