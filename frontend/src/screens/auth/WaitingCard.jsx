import React, { useEffect, useState } from 'react';
import { backend, timedBackend } from '../../lib/bridge.js';
import { ShieldIcon } from '../../lib/icons.jsx';
import { Card, LinkButton } from '../Card.jsx';

export const APPROVAL_POLL_INTERVAL = 5_000;

// While mounted: asks every APPROVAL_POLL_INTERVAL whether another device has let this
// one in, and once the vault is open hands the status to onDone. A fingerprint in a
// "not yet" answer goes to onFingerprint; failures are ignored and the poll goes on.
function useApprovalPoll(onDone, onFingerprint) {
  useEffect(() => {
    let stopped = false;
    const timer = setInterval(() => {
      timedBackend.pollDeviceApproval().then(
        (answer) => {
          if (stopped) return;
          if (answer?.state !== 'unlocked') {
            if (typeof answer?.fingerprint === 'string') onFingerprint(answer.fingerprint);
            return;
          }
          backend.vaultStatus().then(
            (st) => {
              if (!stopped) onDone(st);
            },
            () => {},
          );
        },
        () => {},
      );
    }, APPROVAL_POLL_INTERVAL);
    return () => {
      stopped = true;
      clearInterval(timer);
    };
  }, [onDone, onFingerprint]);
}

// Signed in by single sign-on, waiting until another device (or the administrator)
// lets this one in. The poll runs while the card shows; "Start over" ends it.
// `fingerprint`: this device's key fingerprint as sign-in answered it, to compare with
// the approving device's; each poll may update it.
export function WaitingCard({ email, fingerprint: answered, onDone, onStartOver }) {
  const [fingerprint, setFingerprint] = useState(answered);
  useApprovalPoll(onDone, setFingerprint);

  return (
    <Card
      testId="sso-waiting-card"
      icon={<ShieldIcon size={26} />}
      title="Waiting for approval"
      line={
        <>
          Signed in as <span className="mono">{email}</span>. Your organisation opens vaults with single sign-on, so no
          master password is needed — but this machine has to be let in first, by a device you already use or by your
          administrator.
        </>
      }
      footer={
        <LinkButton testId="sso-start-over" onClick={onStartOver}>
          Start over
        </LinkButton>
      }
    >
      <div className="form">
        <p className="note">
          On a device where your vault is already open, a prompt is waiting. Approving it seals a copy of your key to
          this machine. Nothing here can decrypt anything until then, and this page will open on its own once it does.
        </p>
        {fingerprint ? (
          <div className="field">
            <label>This device's key fingerprint</label>
            <div className="mono fingerprint" data-testid="sso-waiting-fingerprint">
              {fingerprint}
            </div>
            <p className="note">Approve only if the other device shows the same fingerprint.</p>
          </div>
        ) : null}
      </div>
    </Card>
  );
}
