// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace optimal {

// Gives the calling thread the smallest share of a busy processor, for work
// that nothing waits for. A thread calls it once it has started its work,
// at normal priority until then; on Linux the threads it starts afterwards
// take its priority.
//
// Not the idle class: a thread of it that a busy machine never runs may
// hold the process's memory map, and the window, which needs the map too,
// would wait for it for seconds.
void yieldToOtherWork();

} // namespace optimal
