// Program-wide state of TovrinW that its parts share.
#ifndef TOVRIN_TOVRINW_STATION_STATE_H_
#define TOVRIN_TOVRINW_STATION_STATE_H_

// The cyclotron in use, 150 or 500 once "CyclotronInUse.dat" has been read;
// 0 at program start.
extern int Cyclotron;

#endif  // TOVRIN_TOVRINW_STATION_STATE_H_
