// The watch's own check: a block written after it was freed, and another
// left behind by realloc and written through its old address, must both be
// reported once the blocks freed after them push them out of the hold.
#include <stdlib.h>
#include <string.h>

int main(void)
{
    char* freed = malloc(2000);
    free(freed);
    freed[8] = 1; // NOLINT: the fault the watch is there to see
    char* moved = malloc(100);
    char* old = moved;
    moved = realloc(moved, 5000);
    old[3] = 2; // NOLINT
    for (int i = 0; i < 2000; ++i)
        free(malloc(4000));
    free(moved);
    return 0;
}
