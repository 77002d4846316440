// SPDX-License-Identifier: GPL-3.0-or-later

#include "backgroundpriority.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#endif

namespace optimal {

// On Linux the nice value is the calling thread's own: nice 19 of the
// normal class.
void yieldToOtherWork()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, 0, 19);
#else
    QThread::currentThread()->setPriority(QThread::LowestPriority);
#endif
}

} // namespace optimal
