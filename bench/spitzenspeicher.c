/* Runs a command and reports its peak resident memory, CPU and wall time on standard error.
 * Linux carries the peak of the memory a process had before exec over into the program it
 * execs, so a command started straight from a large process would report that process's
 * size; this small static launcher forks first, and the command starts from its few pages. */

#include <stdio.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

int main(int argc, char** argv) {
  if (argc < 2) {
    fputs("usage: spitzenspeicher COMMAND [ARGUMENT ...]\n", stderr);
    return 2;
  }
  struct timespec start, ende;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t kind = fork();
  if (kind == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  struct rusage verbrauch;
  if (kind < 0 || wait4(kind, &status, 0, &verbrauch) < 0) {
    perror("spitzenspeicher");
    return 2;
  }
  clock_gettime(CLOCK_MONOTONIC, &ende);
  fprintf(stderr, "spitzenspeicher: %ld KiB %.6f s CPU %.6f s wall\n", verbrauch.ru_maxrss,
          (double)(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
              (double)(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec) / 1e6,
          (double)(ende.tv_sec - start.tv_sec) + (double)(ende.tv_nsec - start.tv_nsec) / 1e9);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
