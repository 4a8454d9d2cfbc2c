#pragma once

// Stops the generation of a work item whose generate routine this build does not carry yet, with a
// message that names it (NotBuiltError).
[[noreturn]] void ModuleNotBuilt(int module);
