// The stopping evaluations that a calculation trace "atempt.txt" records,
// pass by pass: what the benchmarks' floors make again, and what their
// tests hold against the evaluations really made.
//
// A pass writes its call line (and, with a stopping table, the table's
// line), then one step line for each turn of its loop, each after one
// evaluation of the stopping. A pass that leaves its loop then writes its
// final depth and energy once more, with no evaluation; one whose goal lies
// at its entry returns after its first step line. So a pass of one step
// line made one evaluation and a pass of n > 1 made n - 1, at the energies
// of all its step lines but the last. A pass refused before its first step
// writes none and made none.
#ifndef TOVRIN_TESTING_TRACED_EVALUATIONS_H_
#define TOVRIN_TESTING_TRACED_EVALUATIONS_H_

#include <vector>

// Per pass, in the trace's order, the energies (MeV/u, as precise as the
// trace's text) at which the pass evaluated the stopping.
using TracedPasses = std::vector<std::vector<double>>;

// The passes of "atempt.txt" in the working folder.
TracedPasses TracedEvaluations();

int EvaluationCount(const TracedPasses& passes);

#endif  // TOVRIN_TESTING_TRACED_EVALUATIONS_H_
