// The window thread's COM apartment. The shell may hand ShellExecute's work to handlers that it
// activates through COM, so the thread that calls it enters a single-threaded apartment first,
// with OLE1 DDE off, as Windows documents; the apartment is left when its owner goes.
#ifndef QUORVEL_APP_COM_APARTMENT_H
#define QUORVEL_APP_COM_APARTMENT_H

class TComApartment {
public:
    TComApartment();
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    // Whether this thread entered (or entered again) an apartment here, which it must leave.
    bool Entered;
};

#endif
