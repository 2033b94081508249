#pragma once

// Which way the fields bound to parameters are filled: shown from the parameters, or read back into them.
enum class TransferDirection { ToFields, FromFields };
