#pragma once

// What a project estimates; the numbers are the project file's application codes.
enum class Application { Fan = 1, Pump = 2 };
