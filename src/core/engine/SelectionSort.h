#pragma once

#include <QList>
#include <utility>

// Orders entries by key in place, exactly as the results have always been ordered: for each position,
// the first strictly better key after it is swapped in. Entries with equal keys therefore do not keep
// their order (keys 5, 3, 5, 1 ascending give 1, 3, the second 5, the first 5), which a stable sort would.
template<typename T, typename KeyFn> void SelectionSort(QList<T> &list, KeyFn key, bool descending)
{
    const qsizetype n = list.size();
    for (qsizetype i = 0; i < n; ++i) {
        qsizetype best = i;
        for (qsizetype j = i + 1; j < n; ++j) {
            const bool better = descending ? key(list[j]) > key(list[best]) : key(list[j]) < key(list[best]);
            if (better)
                best = j;
        }
        if (best != i)
            std::swap(list[i], list[best]);
    }
}
