/* Starts a program on the X display and reports the milliseconds from the
 * start until it maps its first top-level window, and the CPU time all its
 * threads had used by then (stopped at once, so nothing after the map
 * counts); then ends it. Without a window manager every top-level window is
 * a child of the root. Prints "WALL CPU" in milliseconds. */
#include <dirent.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

static double jetzt_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Nanoseconds on the CPU, summed over the process's threads (schedstat). */
static double cpu_ms(pid_t pid)
{
    char pfad[64];
    snprintf(pfad, sizeof pfad, "/proc/%d/task", (int)pid);
    DIR *aufgaben = opendir(pfad);
    if (!aufgaben)
        return -1;
    double summe = 0;
    struct dirent *e;
    while ((e = readdir(aufgaben))) {
        if (e->d_name[0] == '.')
            continue;
        // Room for the longest name a directory entry can have, so that the
        // compiler can see that nothing is cut off.
        char datei[sizeof "/proc//task//schedstat" + 12 + sizeof e->d_name];
        snprintf(datei, sizeof datei, "/proc/%d/task/%s/schedstat", (int)pid, e->d_name);
        FILE *f = fopen(datei, "r");
        unsigned long long ns = 0;
        if (f && fscanf(f, "%llu", &ns) == 1)
            summe += ns / 1e6;
        if (f)
            fclose(f);
    }
    closedir(aufgaben);
    return summe;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: startzeit PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *x = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(x)) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_window_t wurzel = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    uint32_t maske = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, wurzel, XCB_CW_EVENT_MASK, &maske);
    xcb_flush(x);

    const double start = jetzt_ms();
    pid_t kind = fork();
    if (kind == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    double gemappt = -1, cpu = -1;
    xcb_generic_event_t *ereignis;
    while (gemappt < 0 && (ereignis = xcb_wait_for_event(x))) {
        if ((ereignis->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            xcb_map_notify_event_t *m = (xcb_map_notify_event_t *)ereignis;
            if (!m->override_redirect) {
                gemappt = jetzt_ms() - start;
                kill(kind, SIGSTOP);
                cpu = cpu_ms(kind);
            }
        }
        free(ereignis);
    }
    kill(kind, SIGKILL);
    waitpid(kind, NULL, 0);
    xcb_disconnect(x);
    if (gemappt < 0)
        return 1;
    printf("%.2f %.2f\n", gemappt, cpu);
    return 0;
}
