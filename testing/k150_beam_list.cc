/*
 * Holds the two K150 beam list texts as literals and writes them under their station file names.
 * Line n of the names and record n of the data describe the same button.
 */
#include "testing/k150_beam_list.h"

const char* const kK150BeamNames =
    "01  9.40 MeV/u 4He\n"
    "02  9.40 MeV/u 14N\n"
    "03  9.40 MeV/u 20Ne\n"
    "04  9.40 MeV/u 40Ar\n"
    "05  9.40 MeV/u 84Kr\n"
    "06  9.40 MeV/u 124Xe\n"
    "07  N/A\n"
    "08  9.40 MeV/u 51V\n"
    "09  9.40 MeV/u 63Cu\n"
    "10  9.40 MeV/u 90Zr\n"
    "11  9.40 MeV/u 92Mo\n"
    "12  9.40 MeV/u 107Ag\n"
    "13  15.0 MeV/u 4He\n"
    "14  15.0 MeV/u 14N\n"
    "15  15.0 MeV/u 20Ne\n"
    "16  15.0 MeV/u 40Ar\n"
    "17  15.0 MeV/u 78Kr\n"
    "18  N/A\n"
    "19  15.0 MeV/u 51V\n"
    "20  15.0 MeV/u 63Cu\n";

// Fields are index, Z, A and total E, split by three spaces. Example: record 3 gives 19.9924 u ×
// 9.4 MeV/u ≈ 187.929 MeV, and record 15 gives 19.9924 × 15.0 = 299.886 MeV.
const char* const kK150BeamRecords =
    "1   2   4.0026   37.6244\n"
    "2   7   14.0031   131.629\n"
    "3   10   19.9924   187.929\n"
    "4   18   39.9624   375.647\n"
    "5   36   83.9115   788.768\n"
    "6   54   123.9059   1164.72\n"
    "7   0   0   0\n"
    "8   23   50.944   478.874\n"
    "9   29   62.9296   591.538\n"
    "10   40   89.9047   845.104\n"
    "11   42   91.9068   863.924\n"
    "12   47   106.9051   1004.91\n"
    "13   2   4.0026   60.039\n"
    "14   7   14.0031   210.047\n"
    "15   10   19.9924   299.886\n"
    "16   18   39.9624   599.436\n"
    "17   36   77.9204   1168.81\n"
    "18   0   0   0\n"
    "19   23   50.944   764.16\n"
    "20   29   62.9296   943.944\n";

void WriteK150BeamList(const WorkingFolder& folder) {
  folder.Write("ListOfBeamNamesK150.dat", kK150BeamNames);
  folder.Write("ListOfBeamZAMeVdataK150.dat", kK150BeamRecords);
}
